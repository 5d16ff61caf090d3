/*
 * Runs the meta game with the host's debug flag off and then on, and checks that the cheat
 * controls answer only in the second case. Open starts both menu tests from the same saved level
 * and gold, so the numbers they expect later are sums from that start. The long test follows one
 * player from the settings popup through the panel in the menu to a level in play, and its steps
 * depend on that order. The last test goes straight to the home scene.
 */
#include "foundation/save/progress.hpp"
#include "scenarios/scenario.hpp"
#include "screens/debug/cheats.hpp"
#include "screens/debug/debug_panel.hpp"
#include "screens/menu/settings_screens.hpp"
#include "screens/meta/ui_game_manager.hpp"

using namespace engine;

namespace playtest {
namespace {

// Rounds of the gesture. Each round taps both switches, so 4 makes eight clicks.
constexpr int kGestureTaps = 4;

/// The meta flow, in a debug run or not.
class Debug : public Scenario {
protected:
    void Open(bool debug) {
        // The flag and the config go in before Launch, while the save commands need a running game
        // and so come after it.
        options.launch.host.debug = debug;
        Configure(R"({"ABTestsConfig": {"GameMeta": true, "ClientFeature": false}})");
        Launch();
        Run("save Level 5");
        Run("save Gold 10");
        WaitForScene("MainMenu");
        Wait(2);
    }

    /// The settings' hidden gesture: taps on both the sound and the vibration switch.
    void MakeGesture(std::string_view settings) {
        Click(settings);
        for (int tap = 0; tap < kGestureTaps; ++tap) {
            Click("Sound");
            Click("Vibration");
        }
        Wait(1);
    }

    void PressO() {
        Game().Press(Key::O);
        Wait(0.6);
    }
};

TEST_F(Debug, NothingOfItShowsInAnOrdinaryRun) {
    Open(false);
    EXPECT_FALSE(FindControl("CheatButtons.OnClickSkipLevelSagaMap"));
    PressO();
    EXPECT_FALSE(Find<DebugPanel>());
    MakeGesture("InventoryPanel.OnClickOpenSettings");
    EXPECT_FALSE(Find<Game::SagaCheatsPopUp>());
    // The same taps leave the ordinary settings screen open, where a debug run shows the cheats in
    // its place.
    EXPECT_TRUE(Find<Game::SettingsNavBarScreen>());
}

TEST_F(Debug, TheMenusCheatsSkipAndPayAndThePanelKeepsItsHacksForTheLevel) {
    Open(true);
    MakeGesture("InventoryPanel.OnClickOpenSettings");
    ASSERT_TRUE(Find<Game::SagaCheatsPopUp>());
    EXPECT_FALSE(Find<Game::SettingsNavBarScreen>());
    EXPECT_EQ(TextOf("SagaCheatsPopUp.levelNumber"), "level 5");
    Click("SagaCheatsPopUp.OnClickSkipLevel");
    EXPECT_EQ(Progress::Level(), 6);
    EXPECT_EQ(TextOf("SagaCheatsPopUp.levelNumber"), "level 6");
    Click("Coins");
    Wait(1);
    // Open saved 10 gold, so the skip and the Coins button have together added 3000.
    EXPECT_EQ(Progress::Gold(), 3010);
    Click("Fps");
    Wait(1);
    EXPECT_TRUE(TextOf("FPSPop.fpsText").starts_with("FPS :")) << TextOf("FPSPop.fpsText");
    Click("FPSPop.OnClickClose");
    Game().Press(Key::Escape);
    Wait(0.6);

    PressO();
    ASSERT_TRUE(Find<DebugPanel>());
    EXPECT_TRUE(Shows("ResetToNow"));
    ExpectAllLabelsFit();
    // Absent in the menu; the same button is clicked further down, once mainScene is loaded.
    EXPECT_FALSE(Shows("CompleteLevel"));
    PressO();
    Click("CheatButtons.OnClickSkipLevelSagaMap");
    // Level 5 at the start, 6 after the popup's skip, 7 after this one.
    EXPECT_EQ(Progress::Level(), 7);

    Click("HomeNavBarScreen.OnClickLoadGameScene");
    WaitForScene("mainScene");
    Wait(3);
    PressO();
    // The hacks are at the end of the list.
    Game().Drag({540, 500}, {540, 1500}, 0.5);
    Wait(1);
    Click("CompleteLevel");
    Wait(0.6);
    PressO();
    WaitUntil([] { return FindControl("UIGameManager.OnClickNextButton").has_value(); }, "the next button");
    Click("CheatButtons.OnClickSkipLevelingame");
    WaitUntil([] { return UIGameManager::sharedInstance()->IsLevelWon(); }, "the win");
}

TEST_F(Debug, AtHomeItsButtonOffersOneMorePackage) {
    options.launch.host.debug = true;
    Launch("HomeDecoration");
    WaitUntil([] { return FindControl("HomeDecorationManager.GoBackToMainMenu").has_value(); }, "the home");
    // Checked before the cheat is clicked, so that the package seen afterwards can only have come
    // after it.
    EXPECT_FALSE(FindControl("HomeDecorationManager.OnClickOpenPackage"));
    Click("CheatButtons.OpenAnotherFurniture");
    WaitUntil([] { return FindControl("HomeDecorationManager.OnClickOpenPackage").has_value(); }, "a package");
}

}  // namespace
}  // namespace playtest
