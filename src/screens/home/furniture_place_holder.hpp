#pragma once

#include "engine/render/material.hpp"
#include "engine/scene/object.hpp"

namespace engine {
class ModelRenderer;
}

/// A pulsing ghost of a piece, at one of the places it may go. Its last child that is not the arrow is the shape,
/// which the placement ray hits.
class FurniturePlaceHolder : public engine::Component {
public:
    REFLECT(FurniturePlaceHolder, engine::Component)
    static constexpr int kLayer = 11;

    /// Highlights it for a moment.
    void FlashReady();
    void SetPosIndex(int index) { posIndex = index; }
    int GetPosIndex() const { return posIndex; }

    engine::Handle<engine::ModelRenderer> mr;
    /// Floats over the shape.
    engine::Handle<engine::Object> arrow;
    engine::Material placeholderMaterial;
    engine::Material placeholderMaterialGreen;
    /// The range of the pulse's opacity, and its change a second.
    float minValue = 0.1F;
    float maxValue = 0.45F;
    float alphaChangeSpeed = 0.45F;

private:
    void OnStart() override;
    void OnUpdate() override;
    void AddCollider();
    void Pulse(float seconds);

    bool up = false;
    int posIndex = 0;
    bool selected = false;
    /// Seconds left of the highlight.
    float selectedCHeckTimer = 0;
};
