#pragma once

#include "scenarios/puzzle_scenario.hpp"
#include "screens/hud/main_ui.hpp"

namespace playtest {

/// A level of twelve cells and six bars of two: five bars may finish it, and the sixth fills it.
class HudScenario : public PuzzleScenario {
protected:
    static constexpr const char* kNext = "MainUi.gameInfo.nextBtn";
    static constexpr const char* kSkip = "MainUi.gameInfo.skipBtn";
    static constexpr const char* kReset = "MainUi.gameInfo.brushxinBtn";
    static constexpr const char* kUndo = "MainUi.gameInfo.chehuiItemBtn";

    void SetUp() override { ProvideBars(); }

    void ProvideBars() {
        const std::string bar = Block(2, 1, 1);
        ProvideLevel("2_2_3", {bar, bar, bar, bar, bar, bar}, /*copies=*/2);
    }

    /// Packs more bars, until that many are in the truck.
    void PackBars(int count) {
        for (int index = LevelInPlay().InTheCarItemRoot->ChildCount(); index < count; ++index) {
            Hand().Place(ItemAt(index), 0, index % 3);
        }
    }

    /// Plays on until the skip button is offered.
    void GetStuck() {
        PackBars(1);
        Wait(45);
        PackBars(2);
    }

    static MainUi& Hud() { return *Find<MainUi>(); }
    static bool Offers(std::string_view control) { return FindControl(control).has_value(); }
};

}  // namespace playtest
