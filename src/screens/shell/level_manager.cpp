/*
 * Reads the level counter from the save record, keeps a copy in `_level`, and looks up the asset
 * that belongs to it.
 */
#include "screens/shell/level_manager.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/scene/templates.hpp"
#include "foundation/save/game_data_meta.hpp"

#include <fmt/core.h>

using namespace engine;

namespace Game {

DESCRIBE(Game::LevelManager) {
    INJECTED(_gameData);
    STATE(_level, currentlevelDifficultyType, spawnGoldenItem, gotGoldenItem);
    IMPLEMENTS(IInitializable);
}

int LevelManager::GetCurrentLevelNumber() const { return _gameData->currentlevel; }

void LevelManager::NextLevel() {
    _gameData->AdvanceLevel();
    // Read after the advance; `Level()` would otherwise still return the old number.
    _level = GetCurrentLevelNumber();
}

std::optional<LevelInfo> LevelManager::GetLevelInfo() {
    _level = GetCurrentLevelNumber();
    // Level 12 tries 12.json and then 1.json; with neither there, the result is empty.
    for (const int number : {_level, 1}) {
        const std::string address = fmt::format("Assets/Resources/Levels/{}.json", number);
        if (Service<AssetFolder>().Exists(address)) return LoadRecord<LevelInfo>(address);
    }
    return std::nullopt;
}

}  // namespace Game
