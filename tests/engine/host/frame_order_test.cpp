#include "engine/motion/tween.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/stores.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/templates.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/controls/button.hpp"
#include "support/pointer_test.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace engine {
namespace {

const RunLocal<std::string> kTrace;

std::string TakeTrace() { return std::exchange(*kTrace, {}); }

/// Writes what happens to it into the trace, under its object's name.
class Stage : public Component {
public:
    REFLECT(Stage, Component)

    void Note(const std::string& what) { *kTrace += GetObject().name + "." + what + " "; }

    Routine EveryFrame() {
        for (;;) {
            Note("routine");
            co_await NextFrame();
        }
    }

    /// Set, it destroys this object and adds a newcomer during its update.
    Handle<Object> doomed;
    bool quiet = false;

private:
    void OnWake() override { Note("wake"); }
    void OnStart() override {
        if (!quiet) Note("start");
    }
    void OnUpdate() override {
        if (quiet) return;
        Note("update");
        if (doomed) {
            doomed->Destroy();
            Object::Create("Newcomer", &GetObject())->Add<Stage>([](Stage& stage) { stage.quiet = true; });
        }
    }
    void OnLateUpdate() override {
        if (!quiet) Note("late");
    }
    void OnDestroy() override { Note("destroy"); }
};

DESCRIBE(Stage) {
    FIELDS(quiet);
    OPERATIONS(Note);
}

/// Saves a key when it wakes or when it is destroyed.
class Keeper : public Component {
public:
    REFLECT(Keeper, Component)

    std::string onWake;
    std::string onDestroy;

private:
    void OnWake() override {
        if (!onWake.empty()) Service<SaveFile>().Save(onWake, 1);
    }
    void OnDestroy() override {
        if (!onDestroy.empty()) Service<SaveFile>().Save(onDestroy, 1);
    }
};

DESCRIBE(Keeper) { FIELDS(onWake, onDestroy); }

using TheFrame = PointerTest;

// Each part of a frame sees what the parts before it did in that frame: a click can start what it adds, an update
// can destroy, and the next scene arrives after the destruction.
TEST_F(TheFrame, RunsItsPartsInOrderAndToleratesChangesOnTheWay) {
    Provide("Assets/panel.template.json", R"json({"Canvas": {}, "Stage": {"quiet": true}, "children": [
        {"name": "Go", "rect": {"size": [300, 300]}, "Image": {}, "Button": {"onClick": "..:Stage.Note(\"click\")"}}]})json");
    Provide(Scenes::AddressOf("Next"), R"({"children": [{"name": "Arrival", "Stage": {"quiet": true}}]})");
    const Handle<Object> panel = Instantiate("Assets/panel.template.json");
    EXPECT_EQ(TakeTrace(), "panel.wake ");
    Down({540, 960});

    const Handle<Object> doomed = Object::Create("Doomed");
    doomed->Add<Stage>([](Stage& stage) { stage.quiet = true; });
    const Handle<Stage> stage = Object::Create("Main")->Add<Stage>([&](Stage& made) { made.doomed = doomed; });
    EXPECT_EQ(TakeTrace(), "Doomed.wake Main.wake ");
    stage->StartRoutine(stage->EveryFrame());
    EXPECT_EQ(TakeTrace(), "Main.routine ");
    stage->Invoke([&] { stage->Note("delayed"); }, 0);
    TweenValue(*stage, 0.0F, 1.0F, 1, [](float) {}).OnUpdate([&] { stage->Note("tween"); });
    const SceneLoad load = Service<Scenes>().LoadAsync("Next", LoadMode::Additive);
    EXPECT_FALSE(load.IsDone());

    Service<Input>().QueueRelease();
    Step();
    EXPECT_EQ(TakeTrace(),
              "panel.click Main.start Main.update Newcomer.wake Main.routine Main.delayed Main.tween Main.late "
              "Doomed.destroy Arrival.wake ");
    EXPECT_TRUE(load.IsDone());
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(panel && stage);
}

// The saves are committed last, so what a frame's destruction and its next scene saved lands with that frame.
TEST_F(TheFrame, CommitsWhatItsDestructionAndItsNextSceneSaved) {
    const Files::TemporaryFolder temporary;
    Service<Application>().dataFolder = temporary.Path();
    Provide(Scenes::AddressOf("Next"), R"({"children": [{"name": "Arrival", "Keeper": {"onWake": "Arrived"}}]})");
    const pid_t child = fork();
    if (child == 0) {
        Object::Create("Leaver")->Add<Keeper>([](Keeper& keeper) { keeper.onDestroy = "Left"; })->GetObject().Destroy();
        Service<Scenes>().LoadAsync("Next");
        Step();
        std::raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(Service<SaveFile>().Load("Left", 0), 1);
    EXPECT_EQ(Service<SaveFile>().Load("Arrived", 0), 1);
}

}  // namespace
}  // namespace engine
