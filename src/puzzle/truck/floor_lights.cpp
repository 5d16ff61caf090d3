/*
 * Keeps one light object for each floor cell and decides for each whether it is lit, in which
 * colour and at what height. Build creates them dark and stores the row count, which Show and At
 * need to find a cell in the flat list. Show sets all lights afresh, so it needs no Hide before
 * it.
 */
#include "puzzle/truck/floor_lights.hpp"

#include "engine/scene/object.hpp"
#include "engine/scene/templates.hpp"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

DESCRIBE(FloorLights) { FIELDS(light, lane, footprint); }

void FloorLights::Build(int columns, int rows) {
    _lights.clear();
    _rows = rows;
    for (int x = 0; x < columns; ++x) {
        for (int z = 0; z < rows; ++z) {
            const Handle<Object> made = Instantiate(light, &GetObject());
            made->name = fmt::format("{}_{}", x, z);
            made->SetLocalPosition({x, 0, z});
            made->SetActive(false);
            _lights.push_back(made->Get<ModelRenderer>());
        }
    }
}

void FloorLights::Show(const std::vector<Int3>& cells, bool withCells) {
    // With 12 lights in 4 rows there are 3 columns. Before Build both counts are 0, and the loops
    // below do nothing.
    const int columns = _rows > 0 ? static_cast<int>(_lights.size()) / _rows : 0;
    std::vector<bool> litColumns(columns);
    std::vector<bool> litRows(_rows);
    for (const Int3 cell : cells) {
        if (cell.x >= 0 && cell.x < columns) litColumns[cell.x] = true;
        if (cell.z >= 0 && cell.z < _rows) litRows[cell.z] = true;
    }
    for (int x = 0; x < columns; ++x) {
        for (int z = 0; z < _rows; ++z) {
            ModelRenderer& shown = *At(x, z);
            Object& object = shown.GetObject();
            // An item's lowest cube there, which is where it rests.
            std::optional<int> height;
            for (const Int3 cell : cells) {
                if (cell.x == x && cell.z == z) height = std::min(height.value_or(cell.y), cell.y);
            }
            const bool isLane = litColumns[x] || litRows[z];
            object.SetActive(height ? withCells : isLane);
            shown.material.color = height ? footprint : lane;
            // Cells of one column at heights 2 and 1 put its light at 1.
            object.SetLocalPosition({x, height && withCells ? *height : 0, z});
        }
    }
}

void FloorLights::Hide() {
    for (const Handle<ModelRenderer>& shown : _lights) shown->GetObject().SetActive(false);
}

Handle<ModelRenderer> FloorLights::At(int column, int row) const {
    // With 5 rows, column 2 and row 3 give index 13.
    return _lights.at(static_cast<std::size_t>((column * _rows) + row));
}
