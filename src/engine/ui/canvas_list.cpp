#include "engine/ui/canvas_list.hpp"

#include <algorithm>
#include <tuple>
#include <unordered_map>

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

// What a component is to the interface.
enum Role : unsigned {
    kGraphic = 1U << 0U,
    kParticles = 1U << 1U,
    kCanvas = 1U << 2U,
    kGroup = 1U << 3U,
    kLook = 1U << 4U,
    kMask = 1U << 5U,
};

// A cast that fails compares the names of the types along the way, and asking each component of every object in
// every frame what it is cost as much as painting the whole interface: each type is asked once, and known by its
// table from then on.
RunLocal<std::unordered_map<const TypeInfo*, unsigned>> roles;

unsigned RoleOf(Component& component) {
    const auto [known, fresh] = roles->try_emplace(&component.GetType(), 0U);
    if (fresh) {
        const auto is = [&]<class T>(T* /*type*/, Role role) { return dynamic_cast<T*>(&component) ? role : 0U; };
        known->second = is(static_cast<Graphic*>(nullptr), kGraphic) |
                        is(static_cast<ParticleSystem*>(nullptr), kParticles) |
                        is(static_cast<Canvas*>(nullptr), kCanvas) | is(static_cast<CanvasGroup*>(nullptr), kGroup) |
                        is(static_cast<ControlLook*>(nullptr), kLook) | is(static_cast<Mask*>(nullptr), kMask);
    }
    return known->second;
}

// The first component of each of the roles that the object has.
struct Roles {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    ControlLook* look = nullptr;
    Mask* mask = nullptr;
};

Roles RolesOf(const Object& object) {
    Roles found;
    for (const auto& component : object.ComponentList()) {
        const unsigned role = RoleOf(*component);
        if ((role & kCanvas) != 0 && !found.canvas) found.canvas = static_cast<Canvas*>(component.get());
        if ((role & kGroup) != 0 && !found.group) found.group = static_cast<CanvasGroup*>(component.get());
        if ((role & kLook) != 0 && !found.look) found.look = static_cast<ControlLook*>(component.get());
        if ((role & kMask) != 0 && !found.mask) found.mask = static_cast<Mask*>(component.get());
    }
    return found;
}

template <class T>
T* Enabled(T* component) {
    return component && component->IsEnabled() ? component : nullptr;
}

void ApplyLook(const Object& object, const ControlLook* look, Placement& placement) {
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
    // What the canvases draw is made from its pose, so a frame must hear of each change to it.
    object.Watch();
    const Roles roles = RolesOf(object);
    if (Canvas* canvas = roles.canvas; canvas && canvas != item.canvas) {
        if (!canvas->IsEnabled()) return;
        item.canvas = canvas;
        if (canvas->overrideSorting) {
            layers.push_back({canvas, layers[layer].root, layers[layer].camera, layers[layer].canvasToClip});
            layer = layers.size() - 1;
            item.placement.clip.reset();
        }
    }
    if (const CanvasGroup* group = Enabled(roles.group)) {
        layers[layer].groups.push_back(group);
        item.placement.alpha *= group->alpha;
        item.blocksRaycasts &= group->blocksRaycasts;
    }
    if (roles.look) layers[layer].looks.push_back(roles.look);
    ApplyLook(object, roles.look, item.placement);

    for (const auto& component : object.ComponentList()) {
        if (!component->IsEnabled()) continue;
        const unsigned role = RoleOf(*component);
        if ((role & kGraphic) != 0) {
            layers[layer].items.emplace_back(item).graphic = static_cast<Graphic*>(component.get());
        } else if ((role & kParticles) != 0) {
            auto* particles = static_cast<ParticleSystem*>(component.get());
            // In the world the cameras draw those that are not on the interface's layer.
            if (layers[layer].root->renderMode == RenderMode::World && object.layer != kUiLayer) continue;
            layers[layer].items.emplace_back(item).particles = particles;
        }
    }

    if (Enabled(roles.mask)) ApplyMask(object, item.placement);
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
