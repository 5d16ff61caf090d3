#pragma once

#include "engine/core/json.hpp"

namespace engine {

/// Reads a scene or template file and resolves its "template", "with", "parameters" and "overrides" keys, leaving
/// a plain tree of objects. Throws `AssetError`.
Json ExpandObjectFile(std::string_view address);

}  // namespace engine
