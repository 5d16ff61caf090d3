/*
 * Sets a starting quality level, then measures frames and moves the level one step at a time.
 * `UpdateRemoteConfig` applies the record and opens a window, `OnUpdate` sorts frames into it, and
 * `EndFrameRateCheckWindow` acts on the result and opens the next. Level, resolution, target frame
 * rate and the fast and slow thresholds belong together, so
 * `SetupResolutionAndTargetFPSForQualityLevel` has to follow a change of level. Other components
 * learn of a step through `OnQualityChanged`.
 */
#include "foundation/quality/quality_manager.hpp"

#include "engine/core/clock.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/input.hpp"
#include "engine/platform/stores.hpp"
#include "engine/render/quality.hpp"
#include "publisher/brelkit.hpp"

#include <algorithm>

using namespace engine;

namespace Zarnik::Quarnel {
namespace {

constexpr const char* kLevelKey = "Zarnik.Quarnel.QualityTuner.QualityLevel";
constexpr float kNominalFrameRate = 60;
constexpr float kLowestResolutionFactor = 0.5F;

int Level() { return Service<Quality>().Level(); }

}  // namespace

DESCRIBE(Zarnik::Quarnel::QualityManager) {
    FIELDS(isDebugEnabled);
    STATE(_remoteConfig, _fastFps, _slowFps);
}

// The record is applied at once, so that the first frames already have a level, and again when
// Brelkit reports that it is ready.
void QualityManager::OnWake() {
    GetObject().KeepAcrossScenes();
    UpdateRemoteConfig();
    Brelkit::SubscribeOnInitFinishedEvent({this, [this](const auto& /*result*/) { BkInitialized(); }});
}

// Only here can a disabled record remove the object; before this, it merely keeps `OnUpdate` from
// measuring.
void QualityManager::BkInitialized() {
    UpdateRemoteConfig();
    if (!_remoteConfig.enabled) GetObject().Destroy();
}

void QualityManager::UpdateRemoteConfig() {
    _remoteConfig = Brelkit::GetItemOrDefault<QualityManagerConfig>();
    // Both bounds become real level indices before any level is compared with them or set from
    // them.
    for (int* bound : {&_remoteConfig.minQualityLevel, &_remoteConfig.maxQualityLevel}) {
        *bound = std::clamp(*bound, 0, Quality::kLevelCount - 1);
    }
    if (_remoteConfig.enabled) {
        auto& quality = Service<Quality>();
        // A level stored by an earlier step wins over the guess from memory, which serves only
        // while nothing is stored.
        quality.SetLevel(Service<Preferences>().GetInt(kLevelKey, SysMemoryToInitialQualityLevel()));
        OnQualityChanged.Raise();
        if (isDebugEnabled) Log::Info("Setting QualityLevel to {}", quality.Name());
        if (Level() > _remoteConfig.maxQualityLevel) {
            quality.SetLevel(_remoteConfig.maxQualityLevel);
        } else if (Level() < _remoteConfig.minQualityLevel) {
            quality.SetLevel(_remoteConfig.minQualityLevel);
        }
        SetupResolutionAndTargetFPSForQualityLevel();
    }
    // Applying a record also restarts the measuring: the delay runs anew and frames counted so far
    // are dropped.
    _startTime = Service<Clock>().RealTime() + _remoteConfig.monitoringStartDelay;
    _window = {.secondsLeft = _remoteConfig.framerateCheckWindowSeconds};
}

// Climbs until a threshold is not exceeded, so the list must ascend. Entry 0 is not read, and an
// empty list gives level 0. With the default list, 3600 MB exceeds 1500 and 3500 but not 4000,
// which gives level 2.
int QualityManager::SysMemoryToInitialQualityLevel() const {
    const std::vector<int>& thresholds = _remoteConfig.memoryToInitialQualityLevel;
    int level = 0;
    while (level + 1 < std::ssize(thresholds) && Service<Device>().memoryMb > thresholds[level + 1]) ++level;
    return level;
}

float QualityManager::GetResolutionFactor() const {
    const std::vector<float>& factors = _remoteConfig.screenResolutionforQualitySetting;
    return Level() < std::ssize(factors) ? std::clamp(factors[Level()], kLowestResolutionFactor, 1.0F) : 1;
}

void QualityManager::SetupResolutionAndTargetFPSForQualityLevel() {
    if (Level() >= std::ssize(_remoteConfig.screenResolutionforQualitySetting)) {
        Log::Error("Incorrect definition of screenResolutionforQualitySetting in QualityTunerConfig");
    }
    Service<Quality>().SetResolutionFactor(GetResolutionFactor());
    if (isDebugEnabled) {
        const glm::ivec2 resolution(Vec2(kScreenSize) * GetResolutionFactor());
        Log::Info("Resolution: {} x {}", resolution.x, resolution.y);
    }

    int& target = Service<Application>().targetFrameRate;
    if (_remoteConfig.adjustFrameRate) {
        // A level without an entry leaves the target as it was.
        if (Level() < std::ssize(_remoteConfig.targetFPS)) target = _remoteConfig.targetFPS[Level()];
        if (isDebugEnabled) Log::Info("TargetFrameRate: {} fps", target);
    }
    // The configured thresholds are meant for 60 frames a second. At a target of 45 the scale is
    // 0.75, so 57 and 25 become 42.75 and 18.75. A target of zero or less leaves them unscaled.
    const float scale = target > 0 ? static_cast<float>(target) / kNominalFrameRate : 1;
    _fastFps = _remoteConfig.upperFPSThreshold * scale;
    _slowFps = _remoteConfig.lowerFPSThreshold * scale;
}

void QualityManager::OnUpdate() {
    const auto& clock = Service<Clock>();
    // A window length of zero or less in the record turns the measuring off, since no window then
    // has time left.
    if (!_remoteConfig.enabled || clock.RealTime() <= _startTime || _window.secondsLeft <= 0) return;
    if (clock.TimeScale() == 0) return;

    const float seconds = clock.RealDelta();
    ++_window.total;
    // Multiplying instead of dividing copes with a frame time of zero. With thresholds of 57 and
    // 25, a frame of 1/60 s gives 0.95 and is fast, and one of 0.05 s gives 1.25 and is slow.
    // Frames in between count only in the total.
    if (seconds * _fastFps < 1) {
        ++_window.fast;
    } else if (seconds * _slowFps > 1) {
        ++_window.slow;
    }
    _window.secondsLeft -= seconds;
    // The frame that uses up the window has been counted by now, so the total is at least 1 when
    // the shares divide by it.
    if (_window.secondsLeft <= 0) EndFrameRateCheckWindow();
}

// The order matters. Both logs print the thresholds that the frames were judged by, so they come
// before the setup replaces them. The window is reset last, because the logs and the report still
// read it.
void QualityManager::EndFrameRateCheckWindow() {
    const int change = ChooseChange();
    if (change != 0) {
        Service<Quality>().SetLevel(Level() + change);
        OnQualityChanged.Raise();
        Service<Preferences>().SetInt(kLevelKey, Level());
        if (isDebugEnabled) LogChange(change);
        // Frames right after a change are not judged until this time has passed.
        _startTime = Service<Clock>().RealTime() + _remoteConfig.idleTimeAfterQualityChange;
    }
    if (isDebugEnabled) LogWindow();
    if (change != 0) {
        SetupResolutionAndTargetFPSForQualityLevel();
        ReportChange(change);
    }
    _window = {.secondsLeft = _remoteConfig.framerateCheckWindowSeconds};
}

// Too many fast frames decide first, even if the level cannot rise. With the default ratios, 130
// fast frames of 180 (0.72) ask for a step up, and 40 slow ones (0.22) for a step down.
int QualityManager::ChooseChange() const {
    if (_window.FastShare() > _remoteConfig.maxFrameRatioOverUpperThreshold) {
        return Level() < _remoteConfig.maxQualityLevel && HasMemoryFor(Level() + 1) ? 1 : 0;
    }
    const bool isSlow = _window.SlowShare() > _remoteConfig.maxFrameRatioUnderLowerThreshold;
    return isSlow && Level() > _remoteConfig.minQualityLevel ? -1 : 0;
}

// A level without an entry is refused. Here an exact match is enough, unlike in the initial guess:
// by the default lists, 3500 MB starts at level 1 but may rise to 2.
bool QualityManager::HasMemoryFor(int level) const {
    const std::vector<int>& required = _remoteConfig.memoryRequirementForUpgradeToQualityLevel;
    if (level >= std::ssize(required)) return false;
    const int memory = Service<Device>().memoryMb;
    if (memory < required[level] && isDebugEnabled) {
        Log::Info(
            "Not upgrading quality level to {} because of memory requirement for this quality level "
            "(system={}MB / required={}MB)",
            level, memory, required[level]);
    }
    return memory >= required[level];
}

// Meaningful only at the end of a window, as it divides by the full configured length: 150 frames
// in 3 s give 50.
float QualityManager::AverageFps() const {
    return static_cast<float>(_window.total) / _remoteConfig.framerateCheckWindowSeconds;
}

void QualityManager::LogChange(int change) const {
    if (change > 0) {
        Log::Info("QualityTuner: {}frames/{} over {}FPS (more than {:.1f}%) -> Increasing quality level to {}",
                  _window.fast, _window.total, _fastFps, _remoteConfig.maxFrameRatioOverUpperThreshold * 100, Level());
    } else {
        Log::Info("QualityTuner: {}frames/{} below {}FPS (more than {:.1f}%) -> Decreasing quality level to {}",
                  _window.slow, _window.total, _slowFps, _remoteConfig.maxFrameRatioUnderLowerThreshold * 100, Level());
    }
}

void QualityManager::LogWindow() const {
    Log::Info(
        "QualityTuner check:\n  nbFramesTotalInWindow={}\n  avgFPS={}\n"
        "  nbFramesUnderLowerFPS({})={} ({}% ratio [thshold: {}%])\n"
        "  nbFramesOverUpperFPS({})={} ({}% ratio [thshold: {}%])\n  currentQualityLevel={}\n",
        _window.total, AverageFps(), _slowFps, _window.slow, _window.SlowShare() * 100,
        _remoteConfig.maxFrameRatioUnderLowerThreshold * 100, _fastFps, _window.fast, _window.FastShare() * 100,
        _remoteConfig.maxFrameRatioOverUpperThreshold * 100, Level());
}

// The level reported is the new one; subtracting the change gives the level before it.
void QualityManager::ReportChange(int change) const {
    const Json::Object properties{
        {"nbFramesTotalInWindow", _window.total},
        {"avgFPS", AverageFps()},
        {"nbFramesUnderLowerFPS", _window.slow},
        {"ratioFramesUnderLowerFPS", _window.SlowShare()},
        {"thsholdRatioFramesUnderLowerFPS", _remoteConfig.maxFrameRatioUnderLowerThreshold},
        {"nbFramesOverUpperFPS", _window.fast},
        {"ratioFramesOverUpperFPS", _window.FastShare()},
        {"thsholdRatioFramesOverUpperFPS", _remoteConfig.maxFrameRatioOverUpperThreshold},
        {"currentQualityLevel", Level()},
        {"qualityLevelChange", change},
    };
    Brelkit::TrackCustomEvent("quality_tuner", properties, "custom",
                              {Brelkit::AnalyticsProvider::External, Brelkit::AnalyticsProvider::ZarnikAnalytics});
}

}  // namespace Zarnik::Quarnel
