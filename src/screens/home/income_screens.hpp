#pragma once

#include "engine/scene/object.hpp"
#include "frameworks/screens/ui_screen.hpp"

class GameDataMeta;
class ProgressBar;

namespace engine {
class Label;
}
namespace Game {
class InventoryManager;
}
namespace Ostrel::UIFramework {
class UIFrame;
}

/// Pays the rent, doubled for a video, or tells how long it will be.
class IncomeEnabledScreen : public Ostrel::UIFramework::UIScreen<> {
public:
    REFLECT(IncomeEnabledScreen, UIScreen)

    /// Nothing unless the rent is due.
    void GiveIncome(bool doubleIncome);
    void OnClickCollectDoubleRv();
    void GiveDoubleIncome(bool success);
    void OnClickClosePopUp() { UI_Close(); }

    /// The countdown as it was at the opening, and a second copy, which may be absent.
    engine::Handle<engine::Label> timerText;
    engine::Handle<engine::Label> timerText2;
    engine::Handle<engine::Label> incomecountText;
    engine::Handle<engine::Label> incomecountText2;
    engine::Handle<engine::Label> homeCount;
    engine::Handle<engine::Object> claimButton;
    /// The one that doubles.
    engine::Handle<engine::Object> claimButton2;
    engine::Handle<engine::Object> claimText;
    engine::Handle<engine::Object> waitText;
    engine::Handle<engine::Object> exitButton;

private:
    void OnOpening() override;
    void FlyCoins(int amount);

    engine::Handle<Game::InventoryManager> _inventoryManager;
    engine::Handle<Ostrel::UIFramework::UIFrame> _uiFrame;
    engine::Handle<GameDataMeta> _GameData;
};

/// Tells of the rent to a player whose first home is not finished.
class IncomeDisabledScreen : public Ostrel::UIFramework::UIScreen<> {
public:
    REFLECT(IncomeDisabledScreen, UIScreen)

    void OnClickClosePopUp() { UI_Close(); }

    engine::Handle<ProgressBar> myProgressBar;

private:
    void OnOpening() override;
};
