#pragma once

#include "engine/core/routine.hpp"
#include "publisher/brelkit.hpp"

namespace Brelkit::Local {

/// A remote record.
struct AdsConfig {
    /// Off, no interstitial or video is ever ready.
    bool available = true;
    bool banner = false;
    bool crossPromo = false;
    RECORD(AdsConfig, available, banner, crossPromo)
};

/// Interstitials and rewarded videos, one at a time and on real time. A service.
class Ads : public engine::Tracked {
public:
    static constexpr double kRewardedSeconds = 3;
    static constexpr double kInterstitialSeconds = 1;
    /// From the end of one interstitial to the start of the next.
    static constexpr double kPacingSeconds = 90;

    enum class Supply { Ready, None, Failing };

    bool IsAvailable() const;
    void ShowInterstitial(std::string_view placement, bool ignoreConditions, AdCallback onComplete);
    void ShowRewarded(std::string_view placement, AdCallback onComplete);

    /// For scripted runs: what requests meet from now on, whatever the configuration, and how long each ad lasts.
    void Script(Supply supply, double seconds);

private:
    enum class Format { Interstitial, Rewarded };

    void Show(Format format, std::string_view placement, AdCallback onComplete);
    engine::Routine Play(Format format, AdCallback onComplete);

    std::optional<Supply> _scriptedSupply;
    std::optional<double> _scriptedSeconds;
    bool _isShowing = false;
    int _shownCount = 0;
    double _nextInterstitial = 0;
};

}  // namespace Brelkit::Local
