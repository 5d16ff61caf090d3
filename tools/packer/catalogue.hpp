#pragma once

#include "packer/shape.hpp"

#include <string>
#include <vector>

namespace engine {
class AssetFolder;
}

namespace packer {

struct Item {
    std::string name;
    std::string shape;
    std::vector<Pose> poses;
    // The items that the saw makes of it; empty when it does not split.
    std::vector<std::string> parts;

    int CubeCount() const { return static_cast<int>(poses.front().cubes.size()); }
    bool IsFiller() const { return CubeCount() == 1; }
    // Whether its top or underside has more than one level.
    bool IsStepped() const { return CubeCount() < std::ssize(poses.front().columns) * poses.front().size.y; }
    bool IsSplittable() const { return !parts.empty(); }
};

// Levels point into the catalogue, so it outlives them.
using Catalogue = std::vector<Item>;

// Every item template among the assets, in order of name. The templates are the one source of the cubes.
Catalogue ReadCatalogue(const engine::AssetFolder& assets);

}  // namespace packer
