#pragma once

#include "engine/core/reflect.hpp"

#include <optional>
#include <string>

namespace Brelkit::Local {

/// What the privacy call answers of where the player is and what applies there. A launcher may have fetched it
/// before the start; without it the device's own region holds and nothing is restricted.
struct PrivacyAnswer {
    std::string countryCode;
    bool isEmbargoCountry = false;
    bool isAnalyticsEnforcementEnabled = false;
    RECORD(PrivacyAnswer, countryCode, isEmbargoCountry, isAnalyticsEnforcementEnabled)

    /// Empty when no launcher left one, or it could not be read.
    static std::optional<PrivacyAnswer> Offloaded();
};

}  // namespace Brelkit::Local
