#include "app/startup.hpp"

#include "engine/scene/scenes.hpp"

namespace app {
namespace {

constexpr const char* kBootScene = "Boot";

}  // namespace

void StartGame(const std::string& scene) {
    engine::Service<engine::Scenes>().LoadNow(scene.empty() ? kBootScene : scene);
}

}  // namespace app
