#pragma once

#include "engine/core/math.hpp"

#include <glm/matrix.hpp>

#include <array>

namespace engine {

// One way of looking at the world. In view space x is right, y up and z ahead.
struct View {
    Mat4 worldToView{1};
    Mat4 projection{1};
    Vec2 screenSize{1};  // how much of the 1080x1920 screen the picture covers

    bool operator==(const View&) const = default;

    Mat4 WorldToClip() const { return projection * worldToView; }
    Vec3 Right() const { return glm::transpose(worldToView)[0]; }
    Vec3 Up() const { return glm::transpose(worldToView)[1]; }
    Vec3 Forward() const { return glm::transpose(worldToView)[2]; }
    float DepthOf(Vec3 point) const { return (worldToView * Vec4(point, 1)).z; }

    // The world point `depth` ahead, at a place of the picture that runs from (0, 0) to (1, 1).
    Vec3 PointAt(Vec2 place, float depth) const;
    // The corners of what is seen up to `depth`; bits 1, 2 and 4 of an index mean right, top and far.
    std::array<Vec3, 8> Corners(float depth) const;
};

// Tells what a view cannot see.
class Frustum {
public:
    explicit Frustum(const View& view);

    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> _planes;
};

// The turn of a camera that looks `pitch` degrees down and `yaw` degrees to the right of +z.
Quat OrbitRotation(float yaw, float pitch);

}  // namespace engine
