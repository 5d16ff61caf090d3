#include "frameworks/injection/project_context.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/templates.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace Ostrel::InjectionFramework {
namespace {

const RunLocal<std::unique_ptr<ProjectContext>> instance;

}  // namespace

ProjectContext& ProjectContext::Instance() {
    if (!*instance) ReloadInstance();
    return **instance;
}

void ProjectContext::ReloadInstance() { *instance = std::make_unique<ProjectContext>(); }

void ProjectContext::TryInit() {
    if (std::exchange(_isInitialized, true)) return;
    const std::string address = fmt::format("Assets/Resources/{}{}", ProjectInstallerFilename, kTemplateEnding);
    if (!Service<AssetFolder>().Exists(address)) {
        Log::Info("[InjectionFramework] {} not found in Resources",
                  DiContainer::GetColoredText(ProjectInstallerFilename, "red"));
        return;
    }
    // It must wake inside the persistent scene: that is how it knows to walk no scene.
    Instantiate(address, &Service<World>().PersistentScene().Root());
}

}  // namespace Ostrel::InjectionFramework
