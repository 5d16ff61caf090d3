#pragma once

#include "engine/core/color.hpp"
#include "engine/render/model_renderer.hpp"

/// The roof's line while an item is in the hand: a thin frame round the truck's bay at the roof's height, so that a
/// player sees how high a stack may go before letting go. The walls alone did not say it, seen from above, and the
/// side facing the camera has none. It turns red while the item in the hand breaks through. It lives with its level,
/// on the hold, whose `LiveBatch` draws it with the floor markers: it throws no shadow.
class RoofLine : public engine::Component {
public:
    REFLECT(RoofLine, engine::Component)

    /// Round a bay of that many cells, whose roof is as high as its cells; red when `isBroken`.
    void Show(engine::Int3 size, bool isBroken);
    void Hide();
    bool IsShown() const;
    bool IsBroken() const { return IsShown() && _frame->material.color == broken; }

    engine::Color line;
    engine::Color broken;

private:
    engine::Handle<engine::ModelRenderer> _frame;
    engine::Int3 _drawnFor{0};
};
