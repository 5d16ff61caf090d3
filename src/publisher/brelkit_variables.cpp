/*
 * Builds one map from names to text out of two sources, the device's facts and the player's stored
 * counters. Each source returns a map of its own, and these are merged in a fixed order into the
 * result.
 */
#include "publisher/brelkit_variables.hpp"

#include "engine/platform/application.hpp"
#include "engine/platform/device.hpp"
#include "publisher/analytics_storage_helper.hpp"

using namespace engine;

namespace Fenwarp::Core {
namespace {

class DeviceVariables : public IFenwarpFilledVariables {
public:
    Variables GetParameters() const override {
        const auto& device = Service<Device>();
        return {{"app_version", Application::Version()},
                {"platform", Application::PlatformName()},
                {"language", device.language},
                {"region", device.region}};
    }
};

class PlayerVariables : public IFenwarpFilledVariables {
public:
    Variables GetParameters() const override {
        using Counters = AdditionalAnalyticsStorageHelper;
        // The counts become text because the map holds strings only.
        return {{"game_count", std::to_string(Counters::GetStoredGameCount())},
                {"rv_count", std::to_string(Counters::GetRewardedVideoShownCount())},
                {"level", Counters::GetLevel()}};
    }
};

void Merge(Variables& all, const IFenwarpFilledVariables& source) {
    // Assigning through the index overwrites, so a repeated name takes the value merged last; an
    // insert would keep the first.
    for (const auto& [name, value] : source.GetParameters()) all[name] = value;
}

}  // namespace

Variables BrelkitVariables::GetBkParams() {
    Variables all;
    Merge(all, DeviceVariables());
    Merge(all, PlayerVariables());
    return all;
}

}  // namespace Fenwarp::Core
