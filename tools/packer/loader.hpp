#pragma once

#include "engine/core/random.hpp"
#include "packer/level.hpp"

#include <vector>

namespace packer {

// Fills trucks to the last cell with random furniture, always at the lowest free cell and never over a gap.
//
// That makes each load a solution under the game's drag rules whatever way the pointer takes: below its
// place an item finds only full cells and is lifted, above it only empty ones and falls. Loads that need an
// item slid under another were rejected, because they depend on the height at which the drag arrives.
class Loader {
public:
    explicit Loader(const Catalogue& catalogue);

    // About `itemCount` placements in the order of loading, or none when the try ran into a dead end.
    std::vector<Placement> TryLoad(Cell truck, int itemCount, engine::Random& random) const;

private:
    // The items of one shape.
    using Family = std::vector<const Item*>;
    class Attempt;

    std::vector<Family> _families;
};

}  // namespace packer
