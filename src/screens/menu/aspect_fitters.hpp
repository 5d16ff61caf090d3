#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

// For content that was laid out for another shape than the screen's. `targetaspect` is that shape's width over its
// height. Each acts once.

/// Letterboxes the main camera on a narrower screen, or instead adjusts its field of view.
class CameraScale : public engine::Component {
public:
    REFLECT(CameraScale, engine::Component)

    float targetaspect = 0.5625F;
    engine::Handle<engine::Camera> mainCamera;
    /// Optional. An orthographic one keeps the design's width.
    engine::Handle<engine::Camera> secondaryCamera;
    /// A rig drives the field of view, so it is left alone.
    bool isHasVirtualCam = false;
    bool isAdjustFovOnly = false;
    bool isTargetPortrait = false;
    float increaseFOVfactor = 1;
    float limitScaleMin = 1;

private:
    void OnStart() override;
    void AdjustFieldOfView(float ratio) const;
};

/// Has a canvas match the screen's width when that is narrower than the design, and else its height.
class CanvasScaleOnly : public engine::Component {
public:
    REFLECT(CanvasScaleOnly, engine::Component)

    float targetaspect = 0.5625F;
    engine::Handle<engine::Canvas> mainCanvas;

private:
    void OnWake() override;
};
