#pragma once

#include "engine/scene/component.hpp"
#include "foundation/save/level_difficulty.hpp"
#include "frameworks/injection/lifecycle.hpp"

class GameDataMeta;

/// An asset under Resources/Levels. The puzzle's levels are in its tables, so it holds nothing.
struct LevelInfo {
    RECORD(LevelInfo)
};

namespace Game {

/// Carries what is known of the coming level from scene to scene. One for the run.
class LevelManager : public engine::Component, public Ostrel::InjectionFramework::IInitializable {
public:
    REFLECT(LevelManager, engine::Component)

    void Init() override {}

    void SetCurrentLevelDifficultyType(LevelDifficultyTypes type) { currentlevelDifficultyType = type; }
    void SetGoldenItemFlag(bool spawn) { spawnGoldenItem = spawn; }

    /// These four follow the save record's own counter, not `Progress::Level`.
    int Level() const { return _level; }
    int GetCurrentLevelNumber() const;
    void NextLevel();
    /// Falls back on the asset of level 1.
    std::optional<LevelInfo> GetLevelInfo();

    /// Written by the saga map, read by the puzzle's HUD.
    LevelDifficultyTypes currentlevelDifficultyType = LevelDifficultyTypes::Normal;
    /// The coming level holds a golden item.
    bool spawnGoldenItem = false;
    /// A golden item was won, and its reward is still to be shown.
    bool gotGoldenItem = false;

private:
    int _level = 0;
    engine::Handle<GameDataMeta> _gameData;
};

}  // namespace Game
