#pragma once

#include "puzzle/level/level_records.hpp"

class SceneData;

/// The record that serves a level. Its size is always valid.
struct LevelChoice {
    int sceneId = 0;
    /// Empty for a generated level.
    std::string table;
    /// Without items when they have yet to be generated.
    LevelInfoJsonData record;
};

/// Looks in the table that the flags choose, then in the cache of generated levels, and failing both picks a size to
/// generate. `settings` gives the size lists and how many levels each table serves.
LevelChoice ChooseLevel(int levelId, const SceneData& settings);

/// Caches the generator's text and gives its record, unless it holds no playable level.
std::optional<LevelInfoJsonData> CacheGeneratedLevel(int sceneId, const std::string& text);
