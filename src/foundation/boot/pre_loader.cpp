/*
 * Carries the boot from the SDK's answer to the first game scene. OnStart runs AwaitSdk, whose
 * event handler installs both records, picks a scene and starts LoadNextScene. That routine loads
 * with activation held back, and lets the scene in once BkInit_OK is set and the bar, if there is
 * one, has filled. The records must be installed before the scene is picked, because the choice
 * reads them.
 */
#include "foundation/boot/pre_loader.hpp"

#include "engine/core/clock.hpp"
#include "engine/platform/application.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "foundation/boot/scene_names.hpp"
#include "publisher/brelkit.hpp"

using namespace engine;

namespace {

constexpr float kSettleSeconds = 0.2F;
constexpr int kMenuFrameRate = 60;
/// Half of the bar follows the load, and the other half creeps along over this time.
constexpr float kCreepSeconds = 3;
constexpr float kBarStepSeconds = 0.1F;
/// The last fill is cut short so that it never holds the scene back beyond this point.
constexpr float kRevealDeadlineSeconds = 0.5F;
constexpr float kLastFillSeconds = 0.05F;

}  // namespace

DESCRIBE(PreLoader) {
    FIELDS(ProgressBarFullImage);
    STATE(BkInit_OK);
}

void PreLoader::OnStart() { StartRoutine(AwaitSdk()); }

Routine PreLoader::AwaitSdk() {
    if (ProgressBarFullImage) ProgressBarFullImage->fillAmount = 0;
    co_await Seconds(kSettleSeconds);
    // The result is ignored, so the boot goes on whatever the SDK reports.
    Brelkit::SubscribeOnInitFinishedEvent({this, [this](const auto& /*result*/) { AllowMainSceneToStart(); }});
}

void PreLoader::AllowMainSceneToStart() {
    InitializeABTest();
    // Set last, because LoadNextScene leaves its waiting loop on this flag alone.
    BkInit_OK = true;
}

void PreLoader::InitializeABTest() {
    *abTestsConfig = Brelkit::GetItemOrDefault<ABTestsConfig>();
    *skipLevelRvConfig = Brelkit::GetItemOrDefault<SkipLevelRVConfig>();
    if (abTestsConfig->GameMeta) Service<Application>().targetFrameRate = kMenuFrameRate;
    const char* flagged = abTestsConfig->GameMeta ? SceneNames::kMenu : SceneNames::kPuzzle;
    StartRoutine(LoadNextScene(requestedScene->empty() ? flagged : *requestedScene));
}

Routine PreLoader::LoadNextScene(std::string sceneName) {
    loadMainSceneOperation = Service<Scenes>().LoadAsync(std::move(sceneName));
    // Without this the scene could open as soon as it has loaded, before OnComplete is raised.
    loadMainSceneOperation.AllowActivation(false);
    const double start = Service<Clock>().RealTime();
    const auto elapsed = [start] { return static_cast<float>(Service<Clock>().RealTime() - start); };

    while (!BkInit_OK) {
        if (ProgressBarFullImage) {
            // Progress 0.9 after 0.6 seconds gives (0.9 + 0.2) / 2 = 0.55.
            const float fill = (loadMainSceneOperation.Progress() + elapsed() / kCreepSeconds) / 2;
            TweenFill(*ProgressBarFullImage, fill, kBarStepSeconds);
        }
        co_await NextFrame();
    }

    OnComplete->Raise();
    const Callback reveal(this, [this] { loadMainSceneOperation.AllowActivation(true); });
    if (ProgressBarFullImage) {
        // After 0.1 seconds this is min(0.4, 0.05) = 0.05; after 0.48 seconds only 0.02 is left.
        const float seconds = std::min(kRevealDeadlineSeconds - elapsed(), kLastFillSeconds);
        TweenFill(*ProgressBarFullImage, 1, seconds).OnComplete(reveal);
    } else {
        // With no bar there is no tween to wait for.
        reveal();
    }
}
