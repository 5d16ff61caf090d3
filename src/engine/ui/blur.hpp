#pragma once

#include "engine/ui/graphic.hpp"

namespace engine {

/// Blurs everything behind it, over the whole screen, and weakens as its colour or group fades.
/// It costs a few draws, and nothing while its radius is 0.
class Blur : public Graphic {
public:
    REFLECT(Blur, Graphic)

    Blur() { raycastTarget = false; }

    /// In screen units.
    float radius = 24;

    void Paint(Painter& painter, const Rect& rect) const override;
    void FoldLook(LookDigest& digest) const override;
};

}  // namespace engine
