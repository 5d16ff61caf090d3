#pragma once

#include "engine/core/json.hpp"
#include "engine/core/math.hpp"

#include <span>

/// Tie-down straps over an item that the level fixed in the truck, as a model written out in the item's own space,
/// where its cube centres lie on its offsets: a strap runs from the front over each rise of the top to the back and
/// down to the item's base, with a buckle on the front and a plate at each foot. `body` is the box round the item's
/// model in that space, which keeps the straps against it where the model falls short of its cubes.
engine::Json StrapsModel(std::span<const engine::Int3> offsets, const engine::Bounds& body);
