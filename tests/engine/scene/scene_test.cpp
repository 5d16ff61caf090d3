/*
 * Runs scenes, templates, preparation, rectangles and ray casts in a world whose frames are
 * stepped by hand. Two components leave marks in one shared text: Probe notes its own hooks as
 * they run, and Ready's description notes the field data it is prepared from. A test writes JSON
 * files with Provide, loads them, lets frames pass with Step or Advance, then compares the text
 * with the exact order it expects. Taking the text empties it, so a test that cares about later
 * events first takes and drops the earlier ones.
 */
#include "engine/core/asset_folder.hpp"
#include "engine/core/clock.hpp"
#include "engine/scene/action.hpp"
#include "engine/scene/box_collider.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/template_expansion.hpp"
#include "engine/scene/templates.hpp"
#include "engine/scene/world.hpp"
#include "support/engine_test.hpp"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::HasSubstr;

const RunLocal<std::string> kTrace;

// Leaves an empty string behind, so each call returns just what was noted since the one before.
std::string TakeTrace() { return std::exchange(*kTrace, {}); }

/// Writes its hooks into the trace.
class Probe : public Component {
public:
    REFLECT(Probe, Component)

    void Note(const std::string& what) { *kTrace += GetObject().name + "." + what + " "; }
    void Ring() { Note("ring"); }
    void Buzz() { Note("buzz"); }
    // Counts before it first waits, so starting it gives 1 and two more frames make 3.
    Routine Tick() {
        for (;; co_await NextFrame()) ++ticks;
    }

    Handle<Probe> partner;
    Action action;
    int order = 0;
    bool throws = false;
    int ticks = 0;

private:
    // Lower numbers wake first: -1 goes ahead of the default 0.
    int WakeOrder() const override { return order; }
    // A partner's name in the note shows that the reference was already bound when the hook ran.
    void OnWake() override { Note(partner ? "wake+" + partner->GetObject().name : "wake"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        if (throws) throw std::runtime_error("broken step");
        Note("update");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

DESCRIBE(Probe) {
    FIELDS(partner, action, order, throws);
    OPERATIONS(Note);
}

/// Notes in the trace what it is prepared from, and throws when told to.
class Ready : public Component {
public:
    REFLECT(Ready, Component)

    std::string say;
    std::vector<Handle<Object>> templates;
    Json notes;
    std::string later;
};

DESCRIBE(Ready) {
    FIELDS(say, templates, notes, later);
    // Works on the written fields, with no Ready made. The throw comes before the note, so an
    // entry that says "throw" leaves no mark.
    described.prepare = [](const Json& fields, bool active) {
        const std::string say = fields.At("say").AsString();
        if (say == "throw") throw JsonError("not ready");
        *kTrace += say + (active ? " " : "(hidden) ");
    };
}

class SceneTest : public EngineTest {
protected:
    static void Open(std::string json) {
        Provide(Scenes::AddressOf("Test"), std::move(json));
        Service<Scenes>().LoadNow("Test");
    }
    static Handle<Object> Find(std::string_view name) {
        return Service<World>().ActiveScene().Root().FindDescendant(name);
    }
};

TEST_F(SceneTest, IsBuiltWholeThenWakesInOrderThenStartsThenSteps) {
    // A names B, which is written after it, and still wakes as "wake+B", so references are bound
    // before the first hook. C is inactive and stays silent.
    Open(R"({"children": [{"name": "A", "Probe": {"partner": "B"}}, {"name": "B", "Probe": {"order": -1}},
                          {"name": "C", "active": false, "Probe": {}}]})");
    EXPECT_EQ(TakeTrace(), "B.wake A.wake+B ");
    Step();
    // Every start comes before the first update, and both rounds keep the wake order.
    EXPECT_EQ(TakeTrace(), "B.start A.start B.update A.update ");
    Find("C")->SetActive(true);
    // Activation wakes C at once, without a step; its start is not noted yet.
    EXPECT_EQ(TakeTrace(), "C.wake ");
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEndsWhatTheObjectAskedFor) {
    Open(R"({"children": [{"name": "A", "children": [{"name": "B", "Probe": {}}]}]})");
    const Handle<Probe> probe = Find("B")->Get<Probe>();
    // The delay of 0.1 runs out well within the second advanced below, so the call would fail the
    // test if destroying A did not drop it.
    probe->Invoke([] { FAIL() << "ran after its target was destroyed"; }, 0.1);
    Find("A")->Destroy();
    // Destroy only marks the object. The handle holds until the frame ends, and B, as A's child,
    // still gets its start and update in that frame.
    EXPECT_TRUE(probe);
    Advance(1);
    EXPECT_FALSE(probe);
    EXPECT_EQ(TakeTrace(), "B.wake B.start B.update B.disable B.destroy ");
}

TEST_F(SceneTest, DelayedCallsKeepScaledTimeReachAnInactiveObjectAndAreCancelledByMethod) {
    // The probe is disabled as it is made, so no start or update mixes with the delayed calls in
    // the trace.
    const Handle<Probe> probe = Object::Create("A")->Add<Probe>([](Probe& made) { made.SetEnabled(false); });
    // At half speed a delay of 0.5 takes one full second: 0.9 advanced gives 0.45 and no ring, 0.2
    // more gives 0.55 and the ring.
    Service<Clock>().SetTimeScale(0.5F);
    probe->Invoke(&Probe::Ring, 0.5);
    probe->Invoke(&Probe::Buzz, 0.5);
    probe->CancelInvoke(&Probe::Buzz);
    probe->GetObject().SetActive(false);
    TakeTrace();
    Advance(0.9);
    EXPECT_EQ(TakeTrace(), "");
    Advance(0.2);
    EXPECT_EQ(TakeTrace(), "A.ring ");

    probe->Invoke(&Probe::Ring, 0.5);
    probe->Invoke(&Probe::Buzz, 0.5);
    // Without a method it cancels both pending calls; two seconds at half speed would have been
    // enough for each.
    probe->CancelInvoke();
    Advance(2);
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(SceneTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    Open(R"({"children": [{"name": "A", "Probe": {"throws": true}}, {"name": "B", "Probe": {}}]})");
    Step();
    // A substring is enough here, as the wakes and starts are in the trace too. What matters is
    // that B was updated although A threw.
    EXPECT_THAT(TakeTrace(), HasSubstr("B.update"));
    EXPECT_EQ(log.TakeErrors("Probe on A: broken step"), 1);
}

TEST_F(SceneTest, RoutinesOutliveADisabledComponentButNotAnInactiveObject) {
    const Handle<Probe> probe = Object::Create("A")->Add<Probe>();
    probe->StartRoutine(probe->Tick());
    probe->SetEnabled(false);
    Step(2);
    EXPECT_EQ(probe->ticks, 3);
    probe->GetObject().SetActive(false);
    // Coming back does not resume the routine that deactivation ended, so the count stays at 3.
    probe->GetObject().SetActive(true);
    Step(2);
    EXPECT_EQ(probe->ticks, 3);
}

TEST_F(SceneTest, AHeldLoadSwitchesOnlyWhenAllowedAndKeepsPersistentObjects) {
    // Old is disabled, so it notes its wake and destruction but no start, update or disable.
    Open(R"({"children": [{"name": "Old", "Probe": {"enabled": false}}, {"name": "Kept"}]})");
    const Handle<Object> kept = Find("Kept");
    kept->KeepAcrossScenes();
    Provide(Scenes::AddressOf("Next"), R"({"children": [{"name": "New", "Probe": {}}]})");
    const SceneLoad load = Service<Scenes>().LoadAsync("Next");
    // Held back, the load stops at 0.9 however many frames pass, and none of its objects can be
    // found.
    load.AllowActivation(false);
    Step(3);
    EXPECT_FLOAT_EQ(load.Progress(), 0.9F);
    EXPECT_FALSE(Service<World>().Find("New"));
    load.AllowActivation(true);
    Step();
    // One step does the whole switch: the old scene is destroyed before the new one wakes, and New
    // starts in that same step.
    EXPECT_EQ(TakeTrace(), "Old.wake Old.destroy New.wake New.start ");
    EXPECT_EQ(Service<World>().ActiveScene().Name(), "Next");
    EXPECT_TRUE(kept);

    // A load that fails finishes with false, logs one error and leaves the current scene standing.
    const SceneLoad broken = Service<Scenes>().LoadAsync("Missing");
    Step();
    EXPECT_FALSE(broken.Done().Result());
    EXPECT_TRUE(Find("New"));
    EXPECT_EQ(log.TakeErrors("Missing.scene.json"), 1);
}

TEST_F(SceneTest, AQuietLoadTakesTwoFramesAndAnAddedSceneComesAndGoesAlone) {
    Open(R"({"children": [{"name": "Base", "Probe": {"enabled": false}}]})");
    Provide(Scenes::AddressOf("Side"), R"({"children": [{"name": "Extra", "Probe": {"enabled": false}}]})");
    std::string loaded;
    Service<Scenes>().onLoaded.Add([&](Scene& scene) { loaded += scene.Name() + " "; });
    Service<Scenes>().priority = LoadPriority::BelowNormal;
    TakeTrace();

    const SceneLoad load = Service<Scenes>().LoadAsync("Side", LoadMode::Additive);
    Step();
    EXPECT_FLOAT_EQ(load.Progress(), 0.9F);
    // Joining the two texts checks that both are empty. Below, the joined text does not tell
    // whether the wake or the callback came first.
    EXPECT_EQ(TakeTrace() + loaded, "");
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(TakeTrace() + loaded, "Extra.wake Side ");
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(Service<World>().ActiveScene().Name(), "Test");

    const Task<> unload = Service<Scenes>().UnloadAsync("Side");
    EXPECT_FALSE(unload.IsDone());
    Step();
    EXPECT_TRUE(unload.IsDone());
    EXPECT_EQ(TakeTrace(), "Extra.destroy ");
    EXPECT_FALSE(Service<World>().Find("Extra"));
    EXPECT_TRUE(Find("Base"));
}

TEST_F(SceneTest, APreparationReadiesWhatTheSceneRefersToAndMakesNothing) {
    Open(R"({"children": [{"name": "Base"}]})");
    // The parameter's own value is "lamp"; Corner replaces it through "with", so one file yields
    // both "lamp" and "corner".
    Provide("Assets/lamp.template.json", R"({"parameters": {"say": "lamp"}, "Ready": {"say": "$say"}})");
    Provide("Assets/shade.template.json", R"({"children": [{"Ready": {"say": "shade"}}]})");
    // An ordinary JSON file, reached through Desk's notes. The template it lists is found by
    // following it, which is how "shade" enters the trace.
    Provide("Assets/screens.json", R"({"screens": [{"template": "Assets/shade.template.json"}]})");
    Provide("Assets/later.template.json", R"({"Ready": {"say": "later"}})");
    // A fault is for the load to report, and a plain text is for the component to load when it likes.
    Provide(Scenes::AddressOf("Next"), R"({"children": [
        {"name": "Desk", "Ready": {"say": "desk", "notes": ["Assets/screens.json", "Assets/none.template.json"],
                                   "later": "Assets/later.template.json"}},
        {"name": "Odd", "Ready": {"say": "throw"}},
        {"name": "Corner", "template": "Assets/lamp.template.json", "with": {"say": "corner"},
         "Ready#2": {"say": "stool", "templates": ["Assets/lamp.template.json", "Assets/lamp.template.json"]}},
        {"name": "Shelf", "active": false, "children": [{"name": "Box", "Ready": {"say": "box"}}]}]})");
    const int objects = Service<World>().ObjectCount();
    TakeTrace();

    // Prepare only queues the work, so nothing is noted until frames pass. The scene's own entries
    // then come first in written order, followed by the templates they refer to. Lamp is noted
    // once though listed twice, Odd's throw stops nobody else, and the text in "later" is not
    // followed.
    Service<Scenes>().Prepare("Next");
    EXPECT_EQ(TakeTrace(), "");
    Step(10);  // it works in slices of real time, which a slow machine may need several of
    // What is written hidden, or lies under what is, would not show at once.
    EXPECT_EQ(TakeTrace(), "desk corner stool box(hidden) lamp shade ");
    EXPECT_EQ(Service<World>().ActiveScene().Name(), "Test");
    EXPECT_EQ(Service<World>().ObjectCount(), objects);

    // The load then builds the scene from what was expanded.
    const SceneLoad prepared = Service<Scenes>().LoadAsync("Next");
    Step(2);
    ASSERT_TRUE(prepared.IsDone());
    // Corner carries two Ready components, one from its template and one written as "Ready#2".
    // These plain pointers are good only while the scene is loaded, so they are used before the
    // next Open.
    std::vector<const Ready*> corner;
    for (const auto& component : Find("Corner")->ComponentList()) {
        if (const auto* ready = dynamic_cast<const Ready*>(component.get())) corner.push_back(ready);
    }
    ASSERT_EQ(corner.size(), 2U);
    EXPECT_EQ(corner[0]->say, "corner");
    ASSERT_EQ(corner[1]->templates.size(), 2U);
    // The listed template keeps its own "lamp"; Corner's "with" does not reach it.
    EXPECT_EQ(corner[1]->templates[0]->Get<Ready>()->say, "lamp");
    EXPECT_EQ(Find("Desk")->Get<Ready>()->later, "Assets/later.template.json");
    // Going back to a bare scene removes the first Desk, so the last check can only find one built
    // by the second load.
    Open(R"({"children": [{"name": "Base"}]})");
    TakeTrace();

    // A load that begins ends a preparation, since the load does the rest itself.
    Service<Scenes>().Prepare("Next");
    const SceneLoad load = Service<Scenes>().LoadAsync("Next");
    Step(2);
    EXPECT_TRUE(load.IsDone());
    // No step came between Prepare and the load, so no hook was called, and building the scene
    // calls none either.
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_TRUE(Find("Desk"));
}

TEST_F(SceneTest, TemplatesNestAndTheirCopiesReferToThemselves) {
    // The delimiter j is needed because the JSON contains a parenthesis followed by a quote, which
    // would end a plain raw string.
    Provide("Assets/key.template.json", R"j({"parameters": {"say": "tick"}, "children": [
        {"name": "Cap", "Probe": {"action": "..:Probe.Note(\"$say\")"}}], "Probe": {"partner": "Cap"}})j");
    Provide("Assets/board.template.json", R"({"children": [
        {"name": "Left", "template": "Assets/key.template.json"},
        {"name": "Right", "template": "Assets/key.template.json", "with": {"say": "tock"},
         "overrides": {"Cap": {"scale": 2}}}]})");
    const Task<Handle<Object>> load = InstantiateAsync("Assets/board.template.json");
    EXPECT_FALSE(load.IsDone());
    Step();
    const Handle<Object> right = load.Result()->Find("Right");
    // The copy is placed under its own original. Its partner must be the Cap inside the copy, and
    // the override's scale of 2 must come along.
    const Handle<Object> copy = Instantiate(right, right);
    copy->name = "Copy";
    const Handle<Probe> cap = copy->Get<Probe>()->partner;
    EXPECT_EQ(cap->Path(), "board/Right/Copy/Cap");
    EXPECT_EQ(cap->GetObject().LocalScale(), Vec3(2));
    TakeTrace();
    // The action's ".." leads from Cap to its parent, now the copy, so the note has the new name
    // and Right's "tock".
    cap->action.Invoke();
    EXPECT_EQ(TakeTrace(), "Copy.tock ");
}

TEST_F(SceneTest, AFileIsParsedOnceWhileKeptAndReadAfreshOnceDropped) {
    Provide("Assets/part.template.json", R"({"name": "Old"})");
    Provide("Assets/whole.template.json", R"({"children": [{"template": "Assets/part.template.json"}]})");
    const auto part = [] {
        return ExpandObjectFile("Assets/whole.template.json").Find("children")->Items().at(0).Find("name")->AsString();
    };
    {
        // While this lives the second Provide goes unnoticed; once the block ends, the same
        // expansion reads the new text.
        const KeepParsedFiles keep;
        EXPECT_EQ(part(), "Old");
        Provide("Assets/part.template.json", R"({"name": "New"})");
        EXPECT_EQ(part(), "Old");
    }
    EXPECT_EQ(part(), "New");
}

TEST_F(SceneTest, ABrokenFileIsAnErrorThatNamesTheFileAndTheObject) {
    Provide("Assets/loop.template.json", R"({"template": "Assets/loop.template.json"})");
    int count = 0;
    // Each fault is spliced into the object Culprit. "Nobody" matches no object and "Twin" matches
    // two, so neither can be bound.
    for (const char* fault : {R"("Prob": {})", R"("Probe": {"ordre": 1})", R"("Probe": {"order": "first"})",
                              R"("Probe": {"partner": "Nobody"})", R"("Probe": {"partner": "Twin"})",
                              R"("Probe": {"action": "Probe.Sing"})", R"("positon": 1)", R"("children": 3)",
                              R"("rect": {"anchor": "middle"})", R"("template": "Assets/loop.template.json")",
                              R"("overrides": {"Nobody": {}})"}) {
        const std::string address = "Assets/broken" + std::to_string(++count) + ".template.json";
        Provide(address, std::string(R"({"children": [{"name": "Twin", "Probe": {}}, {"name": "Twin", "Probe": {}},
                                                      {"name": "Culprit", )") +
                             fault + "}]}");
        EXPECT_THAT([&] { LoadTemplate(address); },
                    testing::ThrowsMessage<AssetError>(AllOf(HasSubstr(address), HasSubstr("Culprit"))))
            << fault;
    }
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
    Open(R"({"children": [{"name": "Screen", "position": [540, 960], "rect": {"size": [1080, 1920]}, "children": [
        {"name": "Bar", "rect": {"anchor": "fill-top", "pivot": "top", "size": [0, 200], "inset": [40, 0, 20, 0]},
         "children": [{"name": "Icon", "rect": {"anchor": "right", "at": [-50, 0], "size": 80}}]}]}]})");
    // Screen spans 0 to 1080 across and 0 to 1920 up. The insets take 40 on the left and 20 on the
    // right, giving 40 to 1060, and the height of 200 hangs from the top, giving 1720 to 1920.
    EXPECT_EQ(Find("Bar")->WorldRect(), (Rect{{40, 1720}, {1060, 1920}}));
    EXPECT_EQ(Find("Icon")->Position(), Vec3(1010, 1820, 0));
    // Growing about the middle puts the right edge at 540 + 640 = 1180; less the inset of 20 and
    // the offset of 50, the icon stands at 1110.
    Find("Screen")->SetSize({1280, 1920});
    EXPECT_EQ(Find("Icon")->Position(), Vec3(1110, 1820, 0));
}

TEST_F(SceneTest, RaysHitTheNearestColliderOfTheirLayersWhereverItIsParented) {
    Open(R"({"children": [{"name": "Near", "layer": 11, "position": [0, 0, 3], "BoxCollider": {}},
                          {"name": "Far", "position": [0, 0, 9], "scale": 2, "BoxCollider": {}},
                          {"name": "Turned", "position": [5, 1, 0], "rotation": [0, 90, 0], "scale": 4}]})");
    // Keep::World holds Far in place under a turned parent of scale 4, so its near face stays at 9
    // - 1 = 8.
    Find("Far")->SetParent(Find("Turned"), Keep::World);
    EXPECT_EQ(Raycast({}, 100).value().object, Find("Near"));
    // The mask 1 leaves out layer 11, so the ray passes Near and reaches Far at 8; a reach of 7
    // falls short.
    EXPECT_NEAR(Raycast({}, 100, 1).value().distance, 8, 1e-3);
    EXPECT_FALSE(Raycast({}, 7, 1));
    Find("Turned")->SetActive(false);
    EXPECT_FALSE(Raycast({}, 100, 1));
}

}  // namespace
}  // namespace engine
