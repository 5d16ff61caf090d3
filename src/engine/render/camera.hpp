#pragma once

#include "engine/core/color.hpp"
#include "engine/render/view.hpp"
#include "engine/scene/component.hpp"

#include <optional>
#include <vector>

namespace engine {

// Draws the world as seen along its object's +z. Screen points are on the 1080x1920 screen, with y up.
class Camera : public Component {
public:
    REFLECT(Camera, Component)

    // The running camera on an object named "Main Camera", or else the first one drawn. May be none.
    static Handle<Camera> Main();
    // The running cameras, in the order they draw.
    static std::vector<Camera*> InOrder();

    View CurrentView() const;
    // For a picture that need not have the screen's shape.
    View ViewFor(Vec2 pictureSize) const;
    bool Sees(int layer) const;

    // Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    Vec3 ScreenToWorldPoint(Vec2 point, float distanceAhead) const;
    // In both, z is the distance ahead of the camera. Viewport points run from 0 to 1.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;

    bool orthographic = false;
    float fieldOfView = 54;      // vertical, in degrees
    float orthographicSize = 5;  // half the height it shows
    float nearClip = 0.5F;
    float farClip = 300;

    int depth = 0;                  // a higher one draws later
    std::vector<int> layers;        // the only layers it draws; empty for all
    std::vector<int> hiddenLayers;  // never drawn
    Rect viewport{{0, 0}, {1, 1}};  // in shares of the screen

    bool clears = true;  // off, it draws over the cameras before it
    Color background{0.75F, 0.9F, 1};
    std::optional<Color> backgroundBottom;  // makes it a gradient

private:
    void OnEnable() override;
    void OnDisable() override;
};

// In JSON a rectangle is [left, bottom, right, top].
template <>
struct Codec<Rect> {
    static void Read(const Json& json, Rect& rect, const ReadOptions& options);
    static Json Write(const Rect& rect);
};

}  // namespace engine
