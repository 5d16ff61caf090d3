#pragma once

#include "engine/ui/graphic.hpp"

namespace engine {

/// Rays that turn slowly about the middle of the rectangle and fade out at the ellipse inside it.
class Sunburst : public Graphic {
public:
    REFLECT(Sunburst, Graphic)

    Sunburst() { raycastTarget = false; }

    int rays = 14;
    /// Degrees a second of real time, clockwise.
    float speed = 6;

    void Paint(Painter& painter, const Rect& rect) const override;
};

}  // namespace engine
