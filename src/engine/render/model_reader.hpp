#pragma once

#include "engine/render/model.hpp"

namespace engine {

class Json;

// Flattens one part, and all that it contains or refers to, into solids. docs/models.md gives the format.
// Throws `AssetError` for a fault in a model file and `JsonError` for one in the part itself.
std::vector<Solid> ReadSolids(const Json& part);

}  // namespace engine
