/*
 * Turns places of the picture back into world points, and tests boxes against the six planes that
 * bound a view's clip space.
 */
#include "engine/render/view.hpp"

#include <algorithm>

namespace engine {

Vec3 View::PointAt(Vec2 place, float depth) const {
    const float w = (projection * Vec4(0, 0, depth, 1)).w;
    // Undoes the projection: the middle, 0.5, becomes 0, and the edges -1 and 1 are scaled by w.
    // This expects a projection without sideways shift or skew.
    const Vec2 across = (place * 2.0F - 1.0F) * w / Vec2(projection[0][0], projection[1][1]);
    return glm::inverse(worldToView) * Vec4(across, depth, 1);
}

std::array<Vec3, 8> View::Corners(float depth) const {
    std::array<Vec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        corners[corner] = PointAt(Vec2(corner & 1, corner >> 1 & 1), (corner & 4) != 0 ? depth : 0);
    }
    return corners;
}

Frustum::Frustum(const View& view) {
    const Mat4 rows = glm::transpose(view.WorldToClip());
    for (int axis = 0; axis < 3; ++axis) {
        _planes[axis] = rows[3] + rows[axis];
        _planes[axis + 3] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    return std::ranges::all_of(_planes, [&](Vec4 plane) {
        const Vec3 innermost = glm::mix(bounds.min, bounds.max, glm::greaterThan(Vec3(plane), Vec3(0)));
        // Only the corner furthest along the plane's normal matters: if even that lies behind, the
        // whole box does.
        return glm::dot(plane, Vec4(innermost, 1)) >= 0;
    });
}

Quat OrbitRotation(float yaw, float pitch) { return FromEuler({pitch, yaw, 0}); }

}  // namespace engine
