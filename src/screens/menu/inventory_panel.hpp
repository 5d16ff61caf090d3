/*
 * Declares the header screen, which keeps no balance or lives of its own: it asks the injected
 * managers for them and listens for changes.
 */
#pragma once

#include "engine/motion/tween.hpp"
#include "frameworks/screens/ui_screen.hpp"
#include "frameworks/signals/signal_hub.hpp"

// Declared outside Game because the class is global; inside, the name would mean a different
// class.
class LivesManager;

namespace engine {
class Label;
}
namespace Ostrel::UIFramework {
class UIFrame;
}

namespace Game {

class InventoryManager;

/// The menu's header: lives, coins and the way to the settings. Other screens fly rewards to its icon and labels.
class InventoryPanel : public Ostrel::UIFramework::UIScreen<> {
public:
    REFLECT(InventoryPanel, UIScreen)

    void OnClickAddMoreLives();
    void OnClickOpenSettings();
    void OnCoinsPanelClicked();
    void UpdateLivesUI();

    engine::Handle<engine::Object> coinsIcon;
    engine::Handle<engine::Label> coinsCountText;
    engine::Handle<engine::Label> livesCountText;
    engine::Handle<engine::Label> livesTimerText;

private:
    void OnCreated() override;
    // Every opening hands the labels over again, as another screen may have given the lives
    // manager its own since.
    void OnOpening() override { UpdateLivesUI(); }
    void OnDestroyed() override;
    void OnInventoryChanged(int previous, int current);
    void ShowCoins(int coins);

    engine::Handle<Ostrel::UIFramework::UIFrame> _uiFrame;
    engine::Handle<Ostrel::SignalHub::SignalHub> _signalHub;
    engine::Handle<InventoryManager> _inventoryManager;
    engine::Handle<LivesManager> _LivesManager;
    // Kept so that a newer change can stop the count still running.
    engine::Tween _coinLabelTweener;
};

}  // namespace Game
