/*
 * Looks a level up in two independent lists, which need no sorting; an empty list matches nothing.
 */
#include "screens/saga/levels_difficulty.hpp"

#include <algorithm>

DESCRIBE(LevelsDifficulty) { FIELDS(hard, superHard); }

bool LevelsDifficulty::IsHard(int level) const { return std::ranges::find(hard, level) != hard.end(); }

bool LevelsDifficulty::IsSuperHard(int level) const { return std::ranges::find(superHard, level) != superHard.end(); }
