#pragma once

#include "engine/core/routine.hpp"
#include "screens/menu/pages.hpp"

namespace engine {
class Label;
}
namespace Game {
class InventoryManager;
}

/// The debug popups behind the settings' hidden gesture: `SagaCheatsPopUp` in the menu, `InGameCheatsPopUp` in the
/// puzzle. Both give coins and show the frame rate; they differ in what they skip.
class CheatsPopUp : public Game::NavBarScreen {
public:
    REFLECT(CheatsPopUp, Game::NavBarScreen)

    void OnClickGet3000Coins();
    void OnClickShowHideFPS();
    void OnClickClose() { UI_Close(); }

    engine::Handle<engine::Label> levelNumber;

protected:
    void OnOpening() override;
    void ShowLevel();

    engine::Handle<Game::InventoryManager> _inventoryManager;
    engine::Handle<Ostrel::UIFramework::UIFrame> _uIFrame;
};

namespace Game {

class SagaCheatsPopUp : public CheatsPopUp {
public:
    REFLECT(SagaCheatsPopUp, CheatsPopUp)

    /// One level on, and the map built again around it.
    void OnClickSkipLevel();
};

class InGameCheatsPopUp : public CheatsPopUp {
public:
    REFLECT(InGameCheatsPopUp, CheatsPopUp)

    /// Ends the level as a win.
    void OnClickWin();
};

/// The frame rate, twice a second, while it is open.
class FPSPop : public NavBarScreen {
public:
    REFLECT(FPSPop, NavBarScreen)

    void OnClickClose() { UI_Close(); }

    engine::Handle<engine::Label> fpsText;
    /// The last measure, unrounded.
    float count = 0;

private:
    void OnOpening() override;
    void OnClosing() override { _routine.Stop(); }
    engine::Routine FPSRoutine();

    engine::RoutineHandle _routine;
};

}  // namespace Game

/// Loose buttons of a debug run: skip a level on the map, win one in the puzzle, one more package at home.
class CheatButtons : public engine::Component {
public:
    REFLECT(CheatButtons, engine::Component)

    void OnClickSkipLevelSagaMap();
    void OnClickSkipLevelingame();
    /// Even when none is stored.
    void OpenAnotherFurniture();

    engine::Handle<engine::Label> lvlnum;

private:
    /// Hidden unless the run is a debug run.
    void OnWake() override;
};
