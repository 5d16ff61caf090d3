#pragma once

#include "engine/core/runtime.hpp"

#include <optional>
#include <string>
#include <string_view>

/// Reads the counters that the SDK keeps in the preference store.
class AdditionalAnalyticsStorageHelper {
public:
    static constexpr std::string_view kGameCountKey = "Brelkit_GameCount";
    static constexpr std::string_view kRewardedCountKey = "Brelkit_RVShownCount";
    static constexpr std::string_view kLevelKey = "Brelkit_Level";

    /// The games finished so far.
    static int GetStoredGameCount();
    /// That count as it was when this was first called in the run.
    static int GetGameCount111();
    /// The level of the last game started.
    static std::string GetLevel();
    static int GetRewardedVideoShownCount();

private:
    static inline engine::RunLocal<std::optional<int>> _gameCount;
};
