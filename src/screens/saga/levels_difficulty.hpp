#pragma once

#include "foundation/singletons/singleton_mb.hpp"

#include <vector>

/// The numbers of the levels that are played as hard and as super-hard. It lives in the menu.
class LevelsDifficulty : public SingletonMB<LevelsDifficulty> {
public:
    REFLECT(LevelsDifficulty, engine::Component)

    bool IsHard(int level) const;
    bool IsSuperHard(int level) const;

    std::vector<int> hard;
    std::vector<int> superHard;
};
