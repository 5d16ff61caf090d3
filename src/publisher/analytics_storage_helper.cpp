/*
 * Reads the counters from the preference store and writes none of them.
 */
#include "publisher/analytics_storage_helper.hpp"

#include "engine/platform/stores.hpp"

using namespace engine;

int AdditionalAnalyticsStorageHelper::GetStoredGameCount() { return Service<Preferences>().GetInt(kGameCountKey); }

int AdditionalAnalyticsStorageHelper::GetGameCount111() {
    // An empty optional means not read yet, which a stored 0 could not express. If 4 is stored at
    // the first call, later calls return 4 even once the store holds 5.
    std::optional<int>& count = *_gameCount;
    if (!count) count = GetStoredGameCount();
    return *count;
}

std::string AdditionalAnalyticsStorageHelper::GetLevel() { return Service<Preferences>().GetString(kLevelKey); }

int AdditionalAnalyticsStorageHelper::GetRewardedVideoShownCount() {
    return Service<Preferences>().GetInt(kRewardedCountKey);
}
