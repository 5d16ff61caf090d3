#pragma once

#include "screens/menu/pages.hpp"

namespace engine {
class Label;
}

namespace Game {

class InventoryManager;

/// Coins for a video. In the menu it is a page; in the puzzle the booster bar opens it as a popup, and calls `Init`.
class ShopNavBarScreen : public NavBarScreen {
public:
    REFLECT(ShopNavBarScreen, NavBarScreen)

    void OnScreenInit(Ostrel::UIFramework::UIFrame& mainUI,
                      Ostrel::UIFramework::Components::NavBar::NavButton& owner) override;
    /// Shows the close button and the shop's own coin counter, for a scene that has no header.
    void Init();

    void OnCLickCoinsRV();
    void OnClickClose();

private:
    void ShowOffer();
    void ShowBalance();
    void OnVideoEnded(bool success);

    engine::Handle<InventoryManager> _inventoryManager;
    engine::Handle<Ostrel::UIFramework::UIFrame> _uiFrame;
    int rvCoins = 100;
    engine::Handle<engine::Object> coinsRvButton;
    engine::Handle<engine::Object> closeButton;
    /// The label of the shop's own counter, and that counter's coin.
    engine::Handle<engine::Label> coinsInGame;
    engine::Handle<engine::Object> coinsInGameIcon;
    engine::Handle<engine::Label> coinsRvText;
};

}  // namespace Game
