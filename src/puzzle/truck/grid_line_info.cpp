/*
 * Keeps the tile's renderer and first colour in Init, which must run before SetType can paint the
 * marker neutral, green or red.
 */
#include "puzzle/truck/grid_line_info.hpp"

#include "engine/scene/object.hpp"

using namespace engine;

DESCRIBE(GridLineInfo) { FIELDS(mr, color); }

void GridLineInfo::Init() {
    mr = GetObject().Child(0)->Get<ModelRenderer>();
    color = mr->material.color;
}

void GridLineInfo::SetType(int type) {
    if (type == kNeutral) mr->material.color = color;
    if (type == kGreen) mr->material.color = {0, 1, 0, 1};
    if (type == kRed) mr->material.color = {1, 0, 0, 1};
}
