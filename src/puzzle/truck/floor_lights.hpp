#pragma once

#include "engine/core/color.hpp"
#include "engine/render/model_renderer.hpp"

#include <vector>

/// Lights on the truck's floor that say where an item stands, or where it will appear: the rows and columns through
/// its cells, lit across the truck, so that its place reads from the open floor around it and not only from the floor
/// markers, which lie under the item where it hides them; and, before it is lifted, the cells themselves. It lives with
/// its level, and a `LiveBatch` draws all its lights in one.
class FloorLights : public engine::Component {
public:
    REFLECT(FloorLights, engine::Component)

    /// A light under each cell of a floor of that many columns and rows, all dark.
    void Build(int columns, int rows);
    /// Lights the rows and columns through `cells`, which are cells of the grid; those outside it light nothing.
    /// With `withCells` the cells themselves light up too, at their height; without, the floor markers lie there.
    void Show(const std::vector<engine::Int3>& cells, bool withCells);
    void Hide();

    /// A light under one cell.
    engine::Handle<engine::Object> light;
    /// The colour of the rows and columns, and that of the cells.
    engine::Color lane;
    engine::Color footprint;

private:
    engine::Handle<engine::ModelRenderer> At(int column, int row) const;

    /// By column, then row.
    std::vector<engine::Handle<engine::ModelRenderer>> _lights;
    int _rows = 0;
};
