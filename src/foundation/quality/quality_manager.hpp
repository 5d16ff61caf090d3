#pragma once

#include "foundation/quality/quality_manager_config.hpp"
#include "foundation/singletons/singleton_mb.hpp"

namespace Zarnik::Quarnel {

/// Fits the rendering quality to the device: first by its memory, then by watching frame times in short windows and
/// stepping up or down. The level it settles on is kept for the next run. It lives across scene loads, and removes
/// itself when the remote record switches it off.
class QualityManager : public SingletonMB<QualityManager> {
public:
    REFLECT(QualityManager, SingletonMB<QualityManager>)

    const QualityManagerConfig& Config() const { return _remoteConfig; }
    /// The share of the window's resolution at which the present level draws.
    float GetResolutionFactor() const;

    engine::Event<> OnQualityChanged;
    bool isDebugEnabled = false;

private:
    struct Window {
        float FastShare() const { return static_cast<float>(fast) / static_cast<float>(total); }
        float SlowShare() const { return static_cast<float>(slow) / static_cast<float>(total); }

        float secondsLeft = 0;
        int total = 0;
        int fast = 0;
        int slow = 0;
    };

    void OnWake() override;
    void OnUpdate() override;

    void BkInitialized();
    void UpdateRemoteConfig();
    int SysMemoryToInitialQualityLevel() const;
    void SetupResolutionAndTargetFPSForQualityLevel();
    void EndFrameRateCheckWindow();
    /// +1, -1 or 0.
    int ChooseChange() const;
    bool HasMemoryFor(int level) const;
    void LogChange(int change) const;
    void LogWindow() const;
    void ReportChange(int change) const;
    float AverageFps() const;

    QualityManagerConfig _remoteConfig;
    /// The thresholds in frames a second, scaled to the target frame rate.
    float _fastFps = 0;
    float _slowFps = 0;
    /// Real time at which watching begins or resumes.
    double _startTime = 0;
    Window _window;
};

}  // namespace Zarnik::Quarnel
