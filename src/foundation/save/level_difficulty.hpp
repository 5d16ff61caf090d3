#pragma once

#include "engine/core/reflect.hpp"

/// How full the truck must be in the meta flow, and how the level's screens look.
enum class LevelDifficultyTypes { Normal, Hard, SuperHard };
ENUM_NAMES(LevelDifficultyTypes, Normal, Hard, SuperHard)
