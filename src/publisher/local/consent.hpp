#pragma once

#include "engine/core/runtime.hpp"
#include "engine/platform/stores.hpp"

namespace Brelkit::Local {

/// A choice of the privacy screen. Nothing leaves the device, so it is granted until the player takes it back.
struct Consent {
    bool IsGranted() const { return engine::Service<engine::Preferences>().GetInt(key, 1) != 0; }
    void Set(bool granted) const { engine::Service<engine::Preferences>().SetInt(key, granted ? 1 : 0); }

    std::string_view key;
};

inline constexpr Consent kAdsConsent{"Brelkit_AdsConsent"};
inline constexpr Consent kAnalyticsConsent{"Brelkit_AnalyticsConsent"};

}  // namespace Brelkit::Local
