#pragma once

#include "puzzle/screens_port.hpp"

class MainUi;
namespace Game {
class InventoryManager;
}  // namespace Game
namespace Ostrel::UIFramework {
class UIFrame;
}

/// Passes each of the puzzle's requests on to the screen or service that answers it.
class PuzzleScreens : public ScreensPort {
public:
    REFLECT(PuzzleScreens, ScreensPort)

    void StartCustomers() override;
    void DealGoldenItem(SceneData& level) override;
    void BankWin() override;
    LevelDifficultyTypes LevelType() const override;
    void AddStar(engine::Vec3 worldPosition) override;
    void ShowMessage(const std::string& message) override;
    void PayCoins(int amount) override;
    void OfferCoins() override;

    engine::Handle<MainUi> hud;

private:
    engine::Handle<Game::InventoryManager> _inventoryManager;
    engine::Handle<Ostrel::UIFramework::UIFrame> _uiFrame;
};
