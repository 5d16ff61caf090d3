/*
 * Starts the loading of the save records and shows the menu's start-up as a filling bar. Progress
 * arrives as signals: `LoadingScene` listens for them and hands each value to `LoadingCanvas`,
 * which tweens the bar. The load priority is raised at the start and lowered when the main scene
 * reports that it is complete.
 */
#include "screens/shell/loading_scene.hpp"

#include "engine/platform/application.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "foundation/save/progress.hpp"
#include "screens/shell/game_signals.hpp"

using namespace engine;

namespace Game {
namespace {

constexpr float kBarSeconds = 0.25F;

}  // namespace

DESCRIBE(Game::LoadingCanvas) { FIELDS(slider, versionText); }

void LoadingCanvas::OnStart() { versionText->text = "v" + Application::Version(); }

void LoadingCanvas::SetProgress(float progress, bool animate) {
    // Progress may arrive faster than the quarter second a tween takes; without this, an older
    // tween would still pull the bar towards its own target.
    KillTweens(*slider);
    if (animate) {
        TweenFill(*slider, progress, kBarSeconds);
    } else {
        slider->fillAmount = progress;
    }
}

DESCRIBE(Game::LoadingScene) {
    FIELDS(loadingCanvas);
    INJECTED(_signalHub, _dataManager);
}

void LoadingScene::OnStart() {
    // What the last run won and had no time to show.
    Progress::PayGoldOwed();
    StartRoutine(_dataManager->LoadAll());
    _signalHub->Get<LoadingSceneProgressSignal>().AddListener(this, &LoadingScene::OnProgress);
    _signalHub->Get<MainSceneLoadingCompleteSignal>().AddListener(this, &LoadingScene::OnMainSceneLoaded);
    Service<Scenes>().priority = LoadPriority::High;
}

void LoadingScene::OnDestroy() {
    // The listeners were added under `this`, so one call drops both, and no signal reaches a
    // destroyed object.
    if (_signalHub) _signalHub->RemoveAllListeners(this);
}

void LoadingScene::OnProgress(float progress) { loadingCanvas->SetProgress(progress, true); }

void LoadingScene::OnMainSceneLoaded() { Service<Scenes>().priority = LoadPriority::BelowNormal; }

}  // namespace Game
