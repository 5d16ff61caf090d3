#include "puzzle/game/game_config.hpp"

#include "engine/platform/application.hpp"
#include "engine/platform/stores.hpp"
#include "engine/scene/templates.hpp"

#include <fmt/core.h>

using namespace engine;

DESCRIBE(GameConfig) {}

// The screen is portrait by construction, so there is no orientation to set.
void GameConfig::Init() {
    Service<Application>().keepDisplayAwake = true;
    Service<Application>().runInBackground = true;
    // Never read: it makes the save file exist from the first start.
    Service<SaveFile>().Save<std::string>("Probe", "ok");
}

std::string GameConfig::ContentTemplate(std::string_view path) {
    return fmt::format("{}{}{}", kContentPath, path, kTemplateEnding);
}
