#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/paint/placement.hpp"

namespace engine {

class Camera;
class Canvas;
class CanvasGroup;
class ControlLook;
class Graphic;
class ParticleSystem;

/// An enabled graphic or particle system, with what it inherits from the objects above it.
struct CanvasItem {
    /// One of the two is set.
    Graphic* graphic = nullptr;
    ParticleSystem* particles = nullptr;
    /// The nearest canvas at or above it.
    Canvas* canvas = nullptr;
    Placement placement;
    /// No group above it lets the pointer through.
    bool blocksRaycasts = true;
};

/// A root canvas, or a nested one with its own sorting, and its items from back to front.
struct CanvasLayer {
    /// Whether the item's graphic catches a pointer at that screen point.
    bool Hits(const CanvasItem& item, Vec2 screenPoint) const;

    Canvas* canvas = nullptr;
    Canvas* root = nullptr;
    /// The camera after which it is drawn; null for one that lies over them all.
    const Camera* camera = nullptr;
    /// From the root's own space to the clip space of the whole screen.
    Mat4 canvasToClip{1};
    std::vector<CanvasItem> items;
    /// The groups and looks that shaped its items' placements, whose fields a frame must compare to tell that
    /// nothing changed.
    std::vector<const CanvasGroup*> groups;
    std::vector<const ControlLook*> looks;
};

/// All that the canvases show, from back to front: the one order for drawing and for the pointer.
/// It holds plain pointers, so it must not be kept past the frame's destruction.
std::vector<CanvasLayer> ListCanvases();

}  // namespace engine
