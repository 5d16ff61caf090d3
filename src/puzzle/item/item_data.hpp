#pragma once

#include "engine/scene/component.hpp"

// A piece of furniture to pack. Its object also has a box collider around its cubes; the first child is the
// visible mesh, and the cubes are the children with an `ItemBoxInfo`.
class ItemData : public engine::Component {
public:
    REFLECT(ItemData, engine::Component)
};
