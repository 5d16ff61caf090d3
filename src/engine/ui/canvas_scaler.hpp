#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

enum class ScreenMatchMode {
    MatchWidthOrHeight,
    /// The canvas is never smaller than the reference in either direction.
    Expand,
    /// The canvas is never larger than the reference in either direction.
    Shrink,
};
ENUM_NAMES(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

/// Scales the root canvas on its object, for a layout made at another size than the screen's.
class CanvasScaler : public Component {
public:
    REFLECT(CanvasScaler, Component)

    Vec2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// 0 matches the width and 1 the height.
    float matchWidthOrHeight = 0;

    /// Screen units to a canvas unit.
    float ScaleFactor() const;
};

}  // namespace engine
