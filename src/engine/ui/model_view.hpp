#pragma once

#include "engine/ui/graphic.hpp"

namespace engine {

/// Shows the models under an object, lit and framed to fill the rectangle. Each view costs draws of its own.
class ModelView : public Graphic {
public:
    REFLECT(ModelView, Graphic)

    ModelView() { raycastTarget = false; }

    /// A template, or an object that is kept inactive so that no camera sees it.
    Handle<Object> subject;
    /// In degrees; below zero the view goes round to the subject's right.
    float yaw = -25;
    float pitch = 25;
    float zoom = 1;
    /// Degrees a second of real time.
    float spin = 0;

    void Paint(Painter& painter, const Rect& rect) const override;
    void FoldLook(LookDigest& digest) const override;
};

}  // namespace engine
