/*
 * Runs three scene starters that take two paths. InitialScene and GameLoader end in HandOverTo,
 * which swaps the active scene for one already loaded, while SplashSceneMaster and GameLoader's
 * LoadGamecene leave the change to a BlackoutFader. InitialScene loads its scene itself;
 * GameLoader waits for the load event of the shared Scenes service.
 */
#include "screens/shell/starters.hpp"

#include "engine/audio/audio.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/stores.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/world.hpp"
#include "foundation/boot/scene_names.hpp"
#include "screens/shell/blackout_fader.hpp"
#include "screens/shell/level_manager.hpp"
#include "screens/shell/scene_type.hpp"

using namespace engine;

namespace {

constexpr int kFrameRate = 60;
constexpr int kFirstRank = 17023;

/// Makes the scene the active one, and unloads the one that was.
void HandOverTo(Game::SceneType type) {
    auto& world = Service<World>();
    const Handle<Scene> next = world.FindScene(EnumName(type));
    // Nothing happens while the scene is not loaded or is already active, so GameLoader may call
    // this after any load.
    if (!next || next == &world.ActiveScene()) return;
    // The old scene's name has to be read before the switch, since ActiveScene() gives the new one
    // afterwards.
    Service<Scenes>().UnloadAsync(world.ActiveScene().Name());
    world.SetActiveScene(*next);
}

}  // namespace

DESCRIBE(Game::InitialScene) {}

void Game::InitialScene::OnStart() {
    Service<Application>().targetFrameRate = kFrameRate;
    StartRoutine(HandOver());
}

Routine Game::InitialScene::HandOver() {
    co_await NextFrame();
    // Additive loading keeps this scene, and the routine in it, until the hand-over; FindScene can
    // find "Loading" only after the wait.
    co_await Service<Scenes>().LoadAsync(EnumName(SceneType::Loading), LoadMode::Additive).Done();
    HandOverTo(SceneType::Loading);
}

DESCRIBE(GameLoader) {
    INJECTED(_levelManager, _blackoutFader);
    OPERATIONS(LoadGamecene);
}

void GameLoader::OnEnable() { Service<Scenes>().onLoaded.Add({this, &GameLoader::OnSceneLoaded}); }

void GameLoader::OnDisable() { Service<Scenes>().onLoaded.Remove({this, &GameLoader::OnSceneLoaded}); }

void GameLoader::OnStart() { _levelManager->GetLevelInfo(); }

void GameLoader::OnSceneLoaded(Scene& /*scene*/) {
    // Set on each load event, even when the hand-over then does nothing.
    Service<Scenes>().priority = LoadPriority::BelowNormal;
    HandOverTo(Game::SceneType::Game);
}

void GameLoader::LoadGamecene() { _blackoutFader->GoToScene(SceneNames::kPuzzle); }

DESCRIBE(SplashSceneMaster) { FIELDS(fader, nextScene); }

void SplashSceneMaster::OnStart() {
    Service<Application>().targetFrameRate = kFrameRate;
    // Despite their names, "effectsMuted" and "musicMuted" hold 1 while the sound is on.
    auto& preferences = Service<Preferences>();
    // "firstRun" is 0 until the defaults are written and 1 from then on, so later starts keep the
    // stored choices. The first run gets effects at 0 dB and music at kMutedDecibels.
    if (preferences.GetInt("firstRun") == 0) {
        preferences.SetInt("firstRun", 1);
        preferences.SetInt("effectsMuted", 1);
        preferences.SetInt("musicMuted", 0);
        preferences.SetInt("vibMuted", 0);
        preferences.SetInt("PastRank", kFirstRank);
    }
    auto& mixer = Service<Audio>();
    mixer.SetDecibels(SoundGroup::volEff, preferences.GetInt("effectsMuted") != 0 ? 0 : kMutedDecibels);
    mixer.SetDecibels(SoundGroup::volMusic, preferences.GetInt("musicMuted") != 0 ? 0 : kMutedDecibels);
    Invoke(&SplashSceneMaster::replaceGameScene, 0);
}

void SplashSceneMaster::replaceGameScene() { fader->GoToScene(nextScene); }
