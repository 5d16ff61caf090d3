/*
 * Starts the game with empty scenes and checks what the boot makes of its inputs: stored
 * preferences, a damaged record and the config's flags. A test launches, stores its values through
 * playtest commands before the boot reads them, and then waits for the scene that should open.
 * Results are read from the live record, the log and the audio manager's dump.
 */
#include "foundation/save/game_data_meta.hpp"
#include "foundation/save/progress.hpp"
#include "scenarios/scenario.hpp"
#include "screens/shell/blackout_fader.hpp"

#include <algorithm>

using namespace engine;

namespace playtest {
namespace {

/// Boots into empty scenes, so that only the boot is under test.
class Boot : public Scenario {
protected:
    Boot() {
        Provide("Assets/Scenes/mainScene.scene.json", "{}");
        Provide("Assets/Scenes/MainMenu.scene.json", "{}");
        UsePreset("classic");
    }

    static GameDataMeta& Record() { return dynamic_cast<GameDataMeta&>(*LiveInstances(GameDataMeta::Type()).at(0)); }

    // The text is dumped as a JSON string, so that even broken JSON reaches the preference
    // unchanged. Both commands must come between Launch and the wait, as the boot reads them on
    // its way.
    void BootWithRecord(const std::string& text) {
        Launch();
        Run("save Gold 321");
        Run("pref GameDataMeta " + Json(text).Dump());
        WaitForScene("mainScene");
        EXPECT_EQ(Progress::Gold(), 321);
    }
};

TEST_F(Boot, InstallsThenLoadsThenOpensTheSceneThatTheFlagsChoose) {
    BootWithRecord(R"({"stars": 7})");
    EXPECT_EQ(std::pair(Record().stars, Record().pastRank), std::pair(7, 17023));
    // Each search starts at the line found last, so the texts must come in this order, with other
    // lines allowed between them.
    auto line = Log().Lines().begin();
    for (const char* text : {"ProjectInstaller</color> setup complete", "ProjectInstaller</color> injections complete",
                             "LoadingInstaller</color> setup complete", "[DATA] GameDataMeta loaded from",
                             "game data loaded", "LoadingInstaller</color> disposed"}) {
        line =
            std::find_if(line, Log().Lines().end(), [&](const auto& l) { return l.find(text) != std::string::npos; });
        ASSERT_NE(line, Log().Lines().end()) << text;
    }

    // On any balance above zero this sum would overflow; the coins must stop at the int maximum
    // and survive the restart.
    Record().AddCoins(std::numeric_limits<int>::max());
    Record().ResetIncomeTime();
    const DateTime income = Record().GetIncomeTime();
    Configure(R"({"ABTestsConfig": {"GameMeta": true}})");
    Restart();
    WaitForScene("MainMenu");
    EXPECT_EQ(Record().GetCoins(), std::numeric_limits<int>::max());
    EXPECT_EQ(Record().GetIncomeTime(), income);
}

TEST_F(Boot, KeepsWhatATruncatedRecordStillHolds) {
    BootWithRecord(R"({"stars":7,"booster2Count":3,"furniturePositions":[1,2,)");
    EXPECT_EQ(std::pair(Record().stars, Record().booster2Count), std::pair(7, 3));
    EXPECT_EQ(Log().TakeErrors("[DATA] GameDataMeta json parse error"), 1);
}

TEST_F(Boot, BringsAHostileRecordIntoRange) {
    BootWithRecord(R"({"furniturePositions":[1],"unlockedCustomizanlesInRoom":null,"roomCurrentIndex":9,"stars":"x",
                       "furnitureCurrentIndex":40,"homeCurrentIndex":-3,"currentCustomizable":7,"currentLives":99})");
    const GameDataMeta& record = Record();
    EXPECT_EQ(std::pair(record.furniturePositions.size(), record.unlockedCustomizanlesInRoom.size()),
              std::pair(12UL, 3UL));
    // An index too high ends at the last valid one: 40 becomes 11 among 12 furniture positions,
    // and 7 becomes 2 among 3 customizables.
    EXPECT_EQ((std::vector{record.roomCurrentIndex, record.furnitureCurrentIndex, record.homeCurrentIndex,
                           record.currentCustomizable, record.currentLives}),
              (std::vector{3, 11, 0, 2, 5}));
    // A text where a number belongs is a parse error and not a range error, so stars is missing
    // from the list below.
    EXPECT_EQ(Log().TakeErrors("json parse error\nstars"), 1);
    EXPECT_TRUE(
        Log().Contains("GameDataMeta held values out of range, which now are at their nearest: "
                       "furniturePositions, unlockedCustomizanlesInRoom, furnitureCurrentIndex, "
                       "roomCurrentIndex, currentCustomizable, homeCurrentIndex, currentLives"));
}

TEST_F(Boot, AnOptionThatIsOffSilencesItsSoundsFromTheStart) {
    Configure(R"({"ABTestsConfig": {"GameMeta": true, "Haptic": 0}})");
    Launch();
    Run("pref opt.SFX 0");
    WaitForScene("MainMenu");
    const Json audio = Run("get AudioManager").At("objects").Items().at(0);
    EXPECT_FALSE(audio.At("isSoundActive").AsBool());
    EXPECT_FALSE(audio.At("isHapticActive").AsBool());
    // No preference was stored for the haptics, so the config's 0 alone turned them off.
    EXPECT_TRUE(Run("pref opt.Vibration").At("value").IsNull());
}

TEST_F(Boot, TheFaderMakesOneSwitchAtATimeAndSurvivesAMissingScene) {
    Launch();
    WaitForScene("mainScene");
    const Handle<BlackoutFader> fader = Find<BlackoutFader>();
    fader->GoToScene("Nowhere");
    // This request comes while the first switch still runs and is dropped, so mainScene is there
    // after the wait.
    fader->GoToScene("MainMenu");
    Wait(3);
    WaitForScene("mainScene");
    EXPECT_EQ(Log().TakeErrors("Nowhere"), 1);
    fader->GoToScene("MainMenu");
    WaitForScene("MainMenu");
}

}  // namespace
}  // namespace playtest
