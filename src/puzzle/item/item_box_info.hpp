#pragma once

#include "engine/scene/component.hpp"

// Marks one unit cube of an item. It draws nothing; its object's local position is the cube's offset.
class ItemBoxInfo : public engine::Component {
public:
    REFLECT(ItemBoxInfo, engine::Component)
};
