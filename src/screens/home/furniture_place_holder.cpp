/*
 * Dresses one candidate spot as a translucent ghost and pulses its opacity every frame. OnStart
 * has to run first, since it finds the renderer that Pulse and FlashReady use without a check.
 * FlashReady swaps in the green material and starts a countdown; OnUpdate runs it down, restores
 * the normal material and clears the selection held by FurnitureDrag.
 */
#include "screens/home/furniture_place_holder.hpp"

#include "engine/core/clock.hpp"
#include "engine/render/model_renderer.hpp"
#include "engine/scene/box_collider.hpp"
#include "screens/home/furniture_drag.hpp"

using namespace engine;

namespace {

constexpr float kHighlightSeconds = 0.3F;

void ReportSelection(Handle<FurniturePlaceHolder> selection) {
    if (const auto drag = FurnitureDrag::sharedInstance()) drag->selectedPlaceHolder = selection;
}

}  // namespace

DESCRIBE(FurniturePlaceHolder) {
    FIELDS(arrow, placeholderMaterial, placeholderMaterialGreen, minValue, maxValue, alphaChangeSpeed);
    STATE(mr, up, posIndex, selected, selectedCHeckTimer);
}

void FurniturePlaceHolder::OnStart() {
    for (const Handle<Object>& child : GetObject().Children()) {
        if (child != arrow) mr = child->Get<ModelRenderer>();
    }
    Object& shape = mr->GetObject();
    for (const Handle<ModelRenderer>& renderer : shape.GetAllInChildren<ModelRenderer>()) {
        renderer->material = placeholderMaterial;
        renderer->castShadows = false;
        renderer->receiveShadows = false;
    }
    // A shape that brings its own collider keeps it; otherwise a box is fitted to the mesh's local
    // bounds.
    if (!shape.Get<BoxCollider>()) AddCollider();
    shape.layer = kLayer;

    const Bounds bounds = mr->WorldBounds();
    arrow->SetPosition({bounds.Center().x, bounds.max.y, bounds.Center().z});
}

void FurniturePlaceHolder::AddCollider() {
    const Handle<BoxCollider> collider = mr->GetObject().Add<BoxCollider>();
    collider->center = mr->LocalBounds().Center();
    collider->size = mr->LocalBounds().Size();
}

void FurniturePlaceHolder::OnUpdate() {
    const float seconds = Service<Clock>().Delta();
    Pulse(seconds);
    if (!selected) return;

    selectedCHeckTimer -= seconds;
    if (selectedCHeckTimer >= 0) return;
    selected = false;
    mr->material = placeholderMaterial;
    ReportSelection(nullptr);
}

void FurniturePlaceHolder::Pulse(float seconds) {
    float& alpha = mr->material.color.a;
    alpha = Clamp01(alpha + (up ? alphaChangeSpeed : -alphaChangeSpeed) * seconds);
    // The direction is set, not toggled, so an overshoot past a bound cannot flip it back and
    // forth. With the default values, a sweep from 0.45 down to 0.1 takes about 0.78 seconds.
    if (alpha > maxValue) up = false;
    if (alpha < minValue) up = true;
}

void FurniturePlaceHolder::FlashReady() {
    mr->material = placeholderMaterialGreen;
    // A repeated call restarts the countdown.
    selectedCHeckTimer = kHighlightSeconds;
    selected = true;
    ReportSelection(this);
}
