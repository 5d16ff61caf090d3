/*
 * Compares the screen's shape with the design's and corrects cameras or a canvas to suit. Both
 * components start from the same ratio, where 1 is an exact match.
 */
#include "screens/menu/aspect_fitters.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"

using namespace engine;

namespace {

constexpr float kOrthographicSize = 5;

/// Below 1, the screen is narrower than the design.
float RatioTo(float targetAspect) { return kScreenSize.x / kScreenSize.y / targetAspect; }

}  // namespace

DESCRIBE(CameraScale) {
    FIELDS(targetaspect, mainCamera, secondaryCamera, isHasVirtualCam, isAdjustFovOnly, isTargetPortrait,
           increaseFOVfactor, limitScaleMin);
}

void CameraScale::OnStart() {
    const float ratio = RatioTo(targetaspect);
    if (ratio < 1) {
        Log::Info("width is less");
        // At a ratio of 0.8 the view runs from 0.1 to 0.9 of the height.
        if (!isAdjustFovOnly) mainCamera->viewport = {{0, (1 - ratio) / 2}, {1, (1 + ratio) / 2}};
    }
    if (isAdjustFovOnly && !isHasVirtualCam) AdjustFieldOfView(ratio);
    if (secondaryCamera && secondaryCamera->orthographic) {
        // At 0.8 the size grows from 5 to 6.25; on a wider screen it stays 5.
        secondaryCamera->orthographicSize = kOrthographicSize / std::min(ratio, 1.0F);
    }
}

// Scales the camera's present value, so a second call would compound the first. With a factor of
// 1, a ratio of 0.8 turns 60 into 67.5. On a wider screen, 1.25 turns 60 into 48 for a landscape
// design.
void CameraScale::AdjustFieldOfView(float ratio) const {
    float& fov = mainCamera->fieldOfView;
    if (ratio < 1 || (isTargetPortrait && 1 / ratio < limitScaleMin)) {
        fov = increaseFOVfactor * (ratio + 1) / 2 * fov / ratio;
    } else if (!isTargetPortrait) {
        fov /= ratio;
    }
}

DESCRIBE(CanvasScaleOnly) { FIELDS(targetaspect, mainCanvas); }

void CanvasScaleOnly::OnWake() {
    mainCanvas->GetObject().Get<CanvasScaler>()->matchWidthOrHeight = RatioTo(targetaspect) < 1 ? 0 : 1;
}
