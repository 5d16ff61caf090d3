#include "engine/ui/canvas_list.hpp"

#include <algorithm>
#include <tuple>

#include "engine/core/runtime.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/roster.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/control_look.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/mask.hpp"

namespace engine {
namespace {

template <class T>
T* Enabled(const Object& object) {
    T* component = object.Get<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

void ApplyLook(const Object& object, Placement& placement) {
    const ControlLook* look = object.Get<ControlLook>().Get();
    if (!look) return;
    placement.greyed |= look->greyed;
    if (look->squash == 1) return;
    const Vec2 shift = object.LocalRect().Center() * (1 - look->squash);
    placement.toCanvas *= Compose(Vec3(shift, 0), kNoRotation, Vec3(look->squash));
}

void ApplyMask(const Object& object, Placement& placement) {
    const Rect rect = object.LocalRect();
    const Bounds bounds = Bounds{Vec3(rect.min, 0), Vec3(rect.max, 0)}.Transformed(placement.toCanvas);
    const Rect clip{bounds.min, bounds.max};
    placement.clip = placement.clip ? placement.clip->Intersection(clip) : clip;
}

/// Lists the object and its descendants. `item` is what it inherits, with its own transform already in it.
void Visit(const Object& object, CanvasItem item, std::size_t layer, std::vector<CanvasLayer>& layers) {
    if (Canvas* canvas = object.Get<Canvas>().Get(); canvas && canvas != item.canvas) {
        if (!canvas->IsEnabled()) return;
        item.canvas = canvas;
        if (canvas->overrideSorting) {
            layers.push_back({canvas, layers[layer].root, layers[layer].camera, layers[layer].canvasToClip});
            layer = layers.size() - 1;
            item.placement.clip.reset();
        }
    }
    if (const CanvasGroup* group = Enabled<CanvasGroup>(object)) {
        item.placement.alpha *= group->alpha;
        item.blocksRaycasts &= group->blocksRaycasts;
    }
    ApplyLook(object, item.placement);

    for (const auto& component : object.ComponentList()) {
        if (!component->IsEnabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            layers[layer].items.emplace_back(item).graphic = graphic;
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(component.get())) {
            // In the world the cameras draw those that are not on the interface's layer.
            if (layers[layer].root->renderMode == RenderMode::World && object.layer != kUiLayer) continue;
            layers[layer].items.emplace_back(item).particles = particles;
        }
    }

    if (Enabled<Mask>(object)) ApplyMask(object, item.placement);
    const Mat4 toCanvas = item.placement.toCanvas;
    for (const auto& child : object.ChildList()) {
        if (!child->IsActive()) continue;
        item.placement.toCanvas =
            toCanvas * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        Visit(*child, item, layer, layers);
    }
}

auto Nearness(const CanvasLayer& layer) {
    const bool inWorld = layer.root->renderMode == RenderMode::World;
    // Of two canvases in the world with one order, the nearer to the camera.
    const float closeness = inWorld ? -layer.canvasToClip[3].z / layer.canvasToClip[3].w : 0;
    return std::tuple(layer.camera == nullptr, layer.camera ? layer.camera->depth : 0, !inWorld,
                      layer.canvas->sortingOrder, closeness);
}

}  // namespace

bool CanvasLayer::Hits(const CanvasItem& item, Vec2 screenPoint) const {
    if (!item.graphic || !item.graphic->raycastTarget || !item.blocksRaycasts) return false;
    const Object& object = item.graphic->GetObject();
    const std::optional<Vec2> local = ScreenToLocal(object, screenPoint);
    if (!local || !object.LocalRect().Contains(*local)) return false;
    if (!item.placement.clip) return true;
    const std::optional<Vec2> onCanvas = ScreenToLocal(root->GetObject(), screenPoint);
    return onCanvas && item.placement.clip->Contains(*onCanvas);
}

std::vector<CanvasLayer> ListCanvases() {
    std::vector<CanvasLayer> layers;
    for (Canvas* canvas : Service<Roster<Canvas>>()) {
        if (Canvas::RootOf(canvas->GetObject()) != canvas) continue;
        const std::optional<Mat4> worldToClip = canvas->WorldToClip();
        if (!worldToClip) continue;
        const Mat4 canvasToClip = *worldToClip * canvas->GetObject().WorldMatrix();
        if (!(canvasToClip[3].w > 0)) continue;
        layers.push_back({canvas, canvas, canvas->ViewCamera(), canvasToClip});
        Visit(canvas->GetObject(), {.canvas = canvas}, layers.size() - 1, layers);
    }
    std::ranges::stable_sort(layers, {}, Nearness);
    return layers;
}

}  // namespace engine
