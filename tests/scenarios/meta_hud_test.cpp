#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "scenarios/hud_scenario.hpp"
#include "screens/meta/ui_game_manager.hpp"

using namespace engine;

namespace playtest {
namespace {

/// The meta flow's HUD over the level of six bars, without customers, up to the map's first super-hard stage.
class MetaHud : public HudScenario {
protected:
    static constexpr int kHardStage = 5;
    static constexpr int kSuperHardStage = 22;

    void SetUp() override {
        const std::string bar = Block(2, 1, 1);
        ProvideLevel("2_2_3", {bar, bar, bar, bar, bar, bar}, kSuperHardStage);
    }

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

// A newcomer stopped at the flag, not knowing whether every item must go in. The flag that shows writes the share that
// finishes the level, on the map's hard and super-hard stages too.
TEST_F(MetaHud, TheFlagWritesTheShareThatFinishesTheLevelOfEachDifficulty) {
    Start();
    const auto shownGoals = [] {
        std::vector<std::string> shares;
        for (const char* goal : {"NormalGoal", "HardGoal", "SuperHardGoal"}) {
            const Handle<Object> share = Meta().hud->Find(fmt::format("LoadBar/{}/Share/Label", goal));
            if (share->IsActiveInHierarchy()) shares.push_back(share->Get<Label>()->ShownText());
        }
        return shares;
    };
    EXPECT_EQ(shownGoals(), std::vector<std::string>{"80%"});
    // Four bars of six are short of it, five past it.
    PackBars(4);
    Wait(0.5);
    EXPECT_FALSE(Offers("UIGameManager.OnClickNextButton"));
    PackBars(5);
    Wait(0.5);
    EXPECT_TRUE(Offers("UIGameManager.OnClickNextButton"));

    for (const auto& [stage, share] : {std::pair(kHardStage, "90%"), {kSuperHardStage, "97%"}}) {
        Run(fmt::format("save Level {}", stage));
        Click("UIGameManager.OnClickExit");
        WaitForScene("MainMenu");
        Click("HomeNavBarScreen.OnClickLoadGameScene");
        WaitForScene("mainScene");
        Hand().WaitUntilPlayable();
        Wait(1.5);
        EXPECT_EQ(shownGoals(), std::vector<std::string>{share}) << stage;
    }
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
