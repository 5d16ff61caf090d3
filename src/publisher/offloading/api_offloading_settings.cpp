/*
 * Keeps the settings record in an optional that lives as a service, and fills it on the first
 * request.
 */
#include "publisher/offloading/api_offloading_settings.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/scene/templates.hpp"

#include <optional>

using namespace engine;

namespace Brelkit::Internal::ApiOffloading {
namespace {

constexpr std::string_view kOwnAddress = "Assets/Resources/ApiOffloadingSettings.json";
constexpr std::string_view kDefaultAddress = "Assets/Resources/ApiOffloadingDefault/ApiOffloadingSettings.json";

}  // namespace

const ApiOffloadingSettings& ApiOffloadingSettings::Load(bool forceReload) {
    auto& cached = Service<std::optional<ApiOffloadingSettings>>();
    if (!cached || forceReload) {
        // The own asset replaces the default as a whole; fields are not combined. A forced reload
        // assigns to the same record, so references given out earlier show the new values.
        const bool hasOwn = Service<AssetFolder>().Exists(kOwnAddress);
        cached = LoadRecord<ApiOffloadingSettings>(hasOwn ? kOwnAddress : kDefaultAddress);
    }
    return *cached;
}

}  // namespace Brelkit::Internal::ApiOffloading
