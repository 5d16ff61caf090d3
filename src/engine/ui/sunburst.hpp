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
    /// Turns it takes a second, on the real clock's beat; 0: one every frame. Its rays move by a fraction of a
    /// pixel a frame, so a few steps a second look as smooth and draw its part of the screen anew less often.
    float rate = 0;

    void Paint(Painter& painter, const Rect& rect) const override;
    void FoldLook(LookDigest& digest) const override;
};

}  // namespace engine
