#pragma once

#include "engine/scene/object.hpp"

namespace playtest {

/// The live components and services whose type, or a base of it, has that name, with or without its namespace.
std::vector<engine::Reflected*> InstancesNamed(std::string_view type);

/// The objects that the live instances of a type hold, whole or by a component, at a path of fields:
/// "Hud.gameInfo.nextBtn". A list on the way stands for all its elements, unless an index follows it: "Map.nodes.2".
std::vector<const engine::Object*> ObjectsHeldIn(std::string_view path);

}  // namespace playtest
