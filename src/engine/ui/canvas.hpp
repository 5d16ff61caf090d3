#pragma once

#include <optional>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Camera;

enum class RenderMode {
    /// Covers the screen, over everything that the cameras draw.
    ScreenOverlay,
    /// Covers the screen, over its camera's picture and under those of later cameras.
    ScreenCamera,
    /// Stands in the world and is seen through its camera. Models do not hide it.
    World,
};
ENUM_NAMES(RenderMode, ScreenOverlay, ScreenCamera, World)

/// Shows the graphics on and under its object, later children over earlier ones.
///
/// A root canvas that covers the screen places its own object so that world positions under it are screen points.
/// A canvas inside another only matters for `overrideSorting`, and hides its part of the tree while disabled.
class Canvas : public Component {
public:
    REFLECT(Canvas, Component)

    RenderMode renderMode = RenderMode::ScreenOverlay;
    /// Higher is nearer. Of equals, the one enabled later is nearer. World canvases lie under all others.
    int sortingOrder = 0;
    /// Gives a nested canvas its own place in the order, and frees it of the masks above it.
    bool overrideSorting = false;
    /// The main camera when there is none.
    Handle<Camera> worldCamera;

    /// The outermost canvas at or above the object, or null.
    static Canvas* RootOf(const Object& object);

    /// Null for an overlay, and while its camera is missing or off.
    Camera* ViewCamera() const;
    /// From the world to the clip space of the whole screen. Nothing when a world canvas has no camera.
    std::optional<Mat4> WorldToClip() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override { FitToScreen(); }
    /// Sizes and places a root canvas that covers the screen.
    void FitToScreen();
};

/// Where a point of an object's own space is on the screen, whatever kind of canvas it is on.
/// Nothing when it is on no canvas or behind the camera.
std::optional<Vec2> ScreenPointOf(const Object& object, Vec2 localPoint = Vec2{0});
/// The point of the object's plane that lies under a screen point. Nothing when the plane is not seen there.
std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 screenPoint);

}  // namespace engine
