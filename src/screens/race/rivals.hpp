#pragma once

#include "engine/core/reflect.hpp"
#include "engine/ui/sprite.hpp"

#include <string>
#include <vector>

/// What the simulated players are made of: an asset, read with `LoadRecord`.
struct Rivals {
    /// At random. None comes twice until all have been used.
    std::vector<std::string> DrawNicknames(int count) const;

    std::vector<std::string> nicknames;
    std::vector<engine::Sprite> flags;
    RECORD(Rivals, nicknames, flags)
};

/// The name on the player's own row.
inline constexpr const char* kPlayerRowName = "YOU";
