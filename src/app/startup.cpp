/*
 * Prepares a run before its first frame: Configure loads the remote configuration, and StartGame
 * picks the scene to load. A scene that leans on what the boot prepares is not loaded directly;
 * its name is left for PreLoader and the boot scene is loaded in its place.
 */
#include "app/startup.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/files.hpp"
#include "engine/scene/scenes.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/boot/scene_names.hpp"
#include "foundation/quality/quality_manager_config.hpp"
#include "frameworks/injection/installer.hpp"
#include "publisher/local/ads.hpp"
#include "publisher/local/remote_config.hpp"
#include "publisher/offloading/api_offloading_settings.hpp"
#include "publisher/plane_mode_controller.hpp"
#include "screens/leftovers/fw_manager.hpp"

#include <array>

using namespace engine;

namespace app {
namespace {

constexpr const char* kDefaultPreset = "/../config/full.json";

/// What a configuration file may hold. A name that is not here is taken for a typing error.
constexpr std::array kRemoteRecords{
    &ABTestsConfig::Type,
    &SkipLevelRVConfig::Type,
    &QualityManagerConfig::Type,
    &TestConfig::Type,
    &Brelkit::Local::AdsConfig::Type,
    &Brelkit::Internal::ApiOffloading::ApiOffloadingConfig::Type,
    &Zarnik::Distribution::PlaneModeConfig::Type,
};

/// The game's own scenes rely on the remote flags and on the save records, which only the boot loads.
bool NeedsBoot(const std::string& scene) {
    // The boot scene is answered first, so it is never sent through itself.
    if (scene == SceneNames::kBoot) return false;
    // The puzzle scene is known by name, which spares building it. Another scene is built just to
    // see whether an Installer sits in its tree.
    return scene == SceneNames::kPuzzle ||
           Scenes::Build(scene)->Root().GetInChildren<Ostrel::InjectionFramework::Installer>();
}

}  // namespace

void Configure() {
    auto& config = Service<Brelkit::Local::RemoteConfig>();
    const std::string& chosen = Service<Application>().configPath;
    const std::string preset = Service<AssetFolder>().Root() + kDefaultPreset;
    if (!chosen.empty()) {
        // A file that somebody named must be right, so damage stops the start. The preset below
        // may be damaged, and the game then goes on with defaults.
        config.Load(chosen, Brelkit::Local::RemoteConfig::Damage::Refuse);
    } else if (Files::Exists(preset)) {
        config.Load(preset, Brelkit::Local::RemoteConfig::Damage::UseDefaults);
    } else {
        Log::Warning("There is no {}: the game runs on its defaults", preset);
    }
    config.WarnOfOthers(kRemoteRecords);
}

void StartGame(const std::string& scene) {
    // The empty name is tested first, so NeedsBoot is never asked to build a scene without a name.
    const bool boots = scene.empty() || NeedsBoot(scene);
    // Written before LoadNow, so that the name is there when the boot scene loads. An empty name
    // is stored too, which replaces any earlier request.
    if (boots) *PreLoader::requestedScene = scene;
    Service<Scenes>().LoadNow(boots ? SceneNames::kBoot : scene);
}

}  // namespace app
