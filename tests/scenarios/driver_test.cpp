/*
 * Drives a small scene of its own through the driver's text commands and checks the replies. The
 * fixture registers the scene and launches it in its constructor, so each test starts with the
 * game already launched. Tally leaves two trails for the tests to read: its count in the save
 * file, and the order of the host's notifications in the preferences. Both outlive a restart,
 * which is how the first test compares the time before with the time after.
 */
#include "engine/platform/haptics.hpp"
#include "engine/platform/stores.hpp"
#include "playtest/commands.hpp"
#include "scenarios/scenario.hpp"

using namespace engine;

namespace playtest {
namespace {

// Counts its button's taps in the save file, and notes the host's notifications in the preferences.
class Tally : public Component {
public:
    REFLECT(Tally, Component)

    struct Controls {
        // Bound by the scene to the child named Plus, which lets a command reach the button as
        // Tally.controls.plus.
        Handle<Object> plus;
        RECORD(Controls, plus)
    };

    void Add() {
        // The count is raised before it is saved, so the file holds the new value and OnWake
        // carries on from it.
        Service<SaveFile>().Save("Count", ++count);
        PlayHaptic(HapticPreset::LightImpact);
    }
    // The exception leaves a button handler, so the tests can see it counted and logged while the
    // game goes on.
    void Break() { throw std::runtime_error("broken on purpose"); }

    Controls controls;
    int count = 0;

private:
    static void Note(std::string_view what) {
        auto& preferences = Service<Preferences>();
        // Appends to one string, so the order and the number of the notifications can be compared
        // in one go.
        preferences.SetString("Notes", preferences.GetString("Notes").append(what));
    }

    void OnWake() override { count = Service<SaveFile>().Load("Count", 0); }
    void OnPause(bool paused) override { Note(paused ? "pause " : "resume "); }
    void OnQuit() override { Note("quit "); }
    void OnDestroy() override { Note("destroy"); }
};

DESCRIBE(Tally) {
    FIELDS(controls);
    STATE(count);
    OPERATIONS(Add, Break);
}

class DriverTest : public Scenario {
protected:
    DriverTest() {
        // Positions count from the middle of a 1080 by 1920 screen: Plus at 100, 200 is found at
        // 640, 1160. Away lies off the right edge, Faded has no opacity, and Cover fills the
        // screen as the last child but starts inactive.
        Provide("Assets/Scenes/Tally.scene.json", R"({"children": [
          {"name": "Ui", "Canvas": {}, "Tally": {"controls": {"plus": "Plus"}}, "children": [
            {"name": "Plus", "rect": {"at": [100, 200], "size": [300, 100]}, "Plate": {}, "Button": {"onClick": "Tally.Add"},
             "children": [{"name": "Caption", "rect": "fill", "Label": {"text": "One more"}}]},
            {"name": "Break", "rect": {"at": [0, -400], "size": [300, 100]}, "Plate": {}, "Button": {"onClick": "Tally.Break"}},
            {"name": "Away", "rect": {"at": [2000, 0], "size": [300, 100]}, "Plate": {}, "Button": {}},
            {"name": "Faded", "rect": "fill", "CanvasGroup": {"alpha": 0}, "Label": {"text": "Unseen"}},
            {"name": "Cover", "active": false, "rect": "fill", "Plate": {}}]}]})");
        Launch("Tally");
    }

    // Reads the reply's ok itself, since a refused command is the expected result here.
    bool Fails(std::string_view line) { return !RunCommand(Game(), line).At("ok").AsBool(); }
    int Count() { return Run("get Tally").At("objects").Items().at(0).At("count").AsInt(); }
};

TEST_F(DriverTest, APreparedPlayerIsPlayedByEveryKindOfNameAndSurvivesARestart) {
    Run("save Count 10");
    Run("wait 0.1");
    // One button by its handler, its field, its path, its caption and its point on the screen.
    // Starting from the saved 10, the five taps give 15; a Tally that had missed the save would
    // stop at 5.
    for (const char* line :
         {"click Tally.Add", "click Tally.controls.plus", "click Ui/Plus", "click One more", "tap 640 1160"})
        Run(line);
    EXPECT_EQ(Count(), 15);
    EXPECT_EQ(TakeEvents("haptic", "LightImpact").size(), 5U);
    // Events are gone once taken, so a second look finds none.
    EXPECT_TRUE(Run("events").At("events").Items().empty());

    for (const char* line : {"pause", "pause", "resume"}) Run(line);
    Restart();
    // Two pauses in a row leave a single note, and the restart adds the quit and the destruction
    // in that order.
    EXPECT_EQ(Run("pref Notes").At("value"), Json("pause resume quit destroy"));
    EXPECT_EQ(Run("pref Absent").At("value"), Json());
    Click("Tally.Add");
    // The restarted Tally loads 15 from the save file and adds one.
    EXPECT_EQ(Count(), 16);
}

TEST_F(DriverTest, OnlyWhatIsVisibleIsListedAndWhatCoversAControlTakesItsTap) {
    WaitForText("One more");
    // Away and Faded are missing from the reply, and Break has an empty text because it has no
    // label.
    EXPECT_EQ(Run("ui"), Json::Parse(R"({"ok": true, "scene": "Tally",
      "labels": [{"path": "Ui/Plus/Caption", "text": "One more", "x": 640, "y": 1160, "covered": false}],
      "buttons": [
        {"path": "Ui/Plus", "text": "One more", "x": 640, "y": 1160, "covered": false, "handler": "Tally.Add", "enabled": true},
        {"path": "Ui/Break", "text": "", "x": 540, "y": 560, "covered": false, "handler": "Tally.Break", "enabled": true}]})"));
    EXPECT_EQ(TextOf("Plus/Caption"), "One more");
    EXPECT_TRUE(Fails("click Away"));

    Find<Tally>()->GetObject().Find("Cover")->SetActive(true);
    Run("click Tally.Add");
    EXPECT_EQ(Count(), 0);
    // A covered control is still found and is marked as covered, though its tap no longer reaches
    // the handler.
    EXPECT_TRUE(FindControl("Tally.Add")->covered);
}

TEST_F(DriverTest, ABadLineFailsAloneAndACaughtExceptionIsCounted) {
    // Among these are an unknown command, missing, extra and malformed arguments, a negative and a
    // non-finite wait, broken JSON and a byte that is not valid UTF-8.
    for (const char* line : {"dance", "wait", "wait -1", "wait nan", "tap 1 2 3", "tap 1 x", "key nope", "get Nothing",
                             "save Key {", "online maybe", "shot /nowhere/a.png", "shot a.png 0 0", "\xFF"}) {
        EXPECT_TRUE(Fails(line)) << line;
    }
    Click("Tally.Break");
    EXPECT_EQ(Run("stats").At("exceptions"), Json(1));
    EXPECT_EQ(Log().TakeErrors("broken on purpose"), 1);
}

TEST_F(DriverTest, TheMonkeyFindsTheControls) {
    Run("monkey 30");
    // Both buttons have to be hit at least six times, one shown by the count and the other by the
    // logged errors.
    EXPECT_GT(Count(), 5);
    EXPECT_GT(Log().TakeErrors("broken on purpose"), 5);
}

}  // namespace
}  // namespace playtest
