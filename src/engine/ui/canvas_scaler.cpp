#include "engine/ui/canvas_scaler.hpp"

#include <algorithm>
#include <cmath>

#include "engine/platform/input.hpp"

namespace engine {

DESCRIBE(engine::CanvasScaler) { FIELDS(referenceResolution, screenMatchMode, matchWidthOrHeight); }

float CanvasScaler::ScaleFactor() const {
    const Vec2 ratio = kScreenSize / glm::max(referenceResolution, 1.0F);
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
    if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(ratio.x, ratio.y);
    // Geometric, so that twice as wide and half as high comes out even.
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

}  // namespace engine
