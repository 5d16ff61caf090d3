#pragma once

#include "engine/render/model_renderer.hpp"

/// A floor marker: the tile that shows where one column of a dragged item would land. It lives with its level.
class GridLineInfo : public engine::Component {
public:
    REFLECT(GridLineInfo, engine::Component)

    enum Type { kNeutral = 0, kGreen = 1, kRed = 2 };

    void Init();
    /// A number that is no `Type` changes nothing.
    void SetType(int type);

    /// The tile. Its material is its own, as every renderer's is.
    engine::Handle<engine::ModelRenderer> mr;
    /// The neutral colour.
    engine::Color color;
};
