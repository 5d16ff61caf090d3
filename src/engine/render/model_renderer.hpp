#pragma once

#include "engine/motion/tween.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

#include <memory>

namespace engine {

class Model;

// Shows a model at its object while it is enabled.
class ModelRenderer : public Component {
public:
    REFLECT(ModelRenderer, Component)

    // May be null.
    const std::shared_ptr<const Model>& GetModel() const;
    // An address or a part written out, and its parameters. Throws for a broken model, and keeps the old one.
    void SetModel(Json source, Json with = {});
    // What "model" says; null for none.
    const Json& ModelSource() const { return _model; }
    /// What "with" says; null for nothing.
    const Json& ModelArguments() const { return _with; }
    const Json& ModelParameters() const { return _with; }

    // Empty without a model.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const;

    Material material;
    bool castShadows = true;  // switch it off for the ground, which only costs; a see-through model casts none
    bool receiveShadows = true;

private:
    friend class StaticBatch;
    friend class Gatherer;

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    Json _model;
    Json _with;
    mutable std::shared_ptr<const Model> _built;
    bool _batched = false;
};

// These change the material's colour. `KillTweens(renderer)` stops them.
Tween TweenColor(ModelRenderer& renderer, Color to, float seconds);
Tween TweenAlpha(ModelRenderer& renderer, float to, float seconds);

// Visits the enabled renderers on `root` and its active descendants, each with its pose in the root's space.
// The root itself may be inactive, or a template.
void VisitModels(const Object& root, FunctionRef<void(ModelRenderer&, const Mat4&)> visit);
// The box round those models, in the root's space.
Bounds ModelBounds(const Object& root);

}  // namespace engine
