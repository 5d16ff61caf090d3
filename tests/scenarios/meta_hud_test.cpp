#include "engine/ui/image.hpp"
#include "scenarios/hud_scenario.hpp"
#include "screens/meta/ui_game_manager.hpp"

using namespace engine;

namespace playtest {
namespace {

/// The meta flow's HUD over the level of six bars, without customers.
class MetaHud : public HudScenario {
protected:
    void Start(std::string_view flags = {}) {
        Play(1, fmt::format(R"("GameMeta": true{}{})", flags.empty() ? "" : ", ", flags));
        Wait(1.5);
    }

    static UIGameManager& Meta() { return *UIGameManager::sharedInstance(); }
};

TEST_F(MetaHud, EveryReloadEmptiesTheBarAndTheRatioThatASkipWouldPayButKeepsTheStars) {
    Start();
    PackBars(4);
    Wait(0.5);
    EXPECT_GT(Meta().progressBarImage->fillAmount, 0.5F);
    Click("UIGameManager.OnClickRestart");
    Hand().WaitUntilPlayable();
    Wait(0.5);
    EXPECT_EQ(Meta().progressBarImage->fillAmount, 0);
    EXPECT_EQ(Hud().clearanceRatio, 0);
    // Stars earned before the restart are kept.
    EXPECT_EQ(Meta().levelStars, 4);
}

TEST_F(MetaHud, WithTheEraserAlwaysOnAndNoCustomersItIsThereFromTheStart) {
    Start(R"("CancelButtonAllTime": true)");
    EXPECT_TRUE(FindControl("UIGameManager.OnClickEraseButton"));
    PackBars(1);
    Click("UIGameManager.OnClickEraseButton");
    Wait(0.5);
    EXPECT_EQ(LevelInPlay().InTheCarItemRoot->ChildCount(), 0);
}

}  // namespace
}  // namespace playtest
