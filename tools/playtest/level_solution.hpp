#pragma once

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

#include <vector>

class ItemData;
class SceneData;

namespace playtest {

struct SolutionStep {
    engine::Handle<ItemData> item;
    /// Its cubes in the pose that it must be turned to.
    std::vector<engine::Int3> pose;
    engine::Int3 cell;
};

/// The steps that fill the level, in playing order: from the packer's file, or for a generated level from its own
/// entries, lower items first. A level whose written steps do not fit it (one that a test made) is searched.
/// An item that has been split or crunched has no step. Throws when none is known.
std::vector<SolutionStep> SolutionOf(const SceneData& level);

}  // namespace playtest
