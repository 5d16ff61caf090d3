#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/object.hpp"

#include <optional>
#include <string>

/// A truck's template under `parent`, closed and fitted round `cells` as a level fits it: in its plain look, or in
/// visual variant `variant` whatever the size.
engine::Handle<engine::Object> LoadTruck(const std::string& address, engine::Int3 cells, std::optional<int> variant,
                                         engine::Handle<engine::Object> parent);
