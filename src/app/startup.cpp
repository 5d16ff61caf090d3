#include "app/startup.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/files.hpp"
#include "engine/scene/scenes.hpp"
#include "publisher/local/remote_config.hpp"

namespace app {
namespace {

constexpr const char* kBootScene = "Boot";
constexpr const char* kDefaultPreset = "/../config/full.json";

}  // namespace

void Configure() {
    auto& config = engine::Service<Brelkit::Local::RemoteConfig>();
    const std::string& chosen = engine::Service<engine::Application>().configPath;
    const std::string preset = engine::Service<engine::AssetFolder>().Root() + kDefaultPreset;
    if (!chosen.empty()) {
        config.Load(chosen);
    } else if (engine::Files::Exists(preset)) {
        config.Load(preset);
    } else {
        engine::Log::Warning("There is no {}: the game runs on its defaults", preset);
    }
}

void StartGame(const std::string& scene) {
    engine::Service<engine::Scenes>().LoadNow(scene.empty() ? kBootScene : scene);
}

}  // namespace app
