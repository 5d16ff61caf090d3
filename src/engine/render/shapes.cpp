/*
 * Turns each primitive into a triangle mesh with just enough segments for its facets to stay
 * within a tolerance of the true curve. Tessellate visits the shape with a Tessellator, whose
 * overload for that shape fills one mesh, which Take then moves out. Cylinders, spheres and tori
 * are outlines turned round the y axis by AddLathe; boxes and prisms are put together from flat
 * faces, and rounded boxes from ball corners as well. Everything ends in AddTriangle, which
 * settles the winding from the normals, so the builders need not care about it. SizeOf measures a
 * shape without building it.
 */
#include "engine/render/shapes.hpp"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace engine::shapes {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kFullTurn = 4 * kQuarterTurn;
constexpr float kTiny = 1e-6F;

// How far a facet may lie from the true curve, in world units. A cell is about 100 screen pixels wide.
constexpr float kRimTolerance = 0.004F;
// Surfaces that curve both ways cost the square of their segments, and hide their facets better.
constexpr float kBallTolerance = 0.009F;
constexpr float kEdgeTolerance = 0.017F;
constexpr int kMostQuarterSegments = 12;

constexpr float kSmallestRounding = 0.011F;
constexpr float kSmallestShadowRounding = 0.04F;
// Moving the faces in by this share of the rounding brings a sharp corner onto the rounded one.
constexpr float kCornerInset = 0.43F;

// Solves for the angle at which a chord's middle lies `sag` radii inside the circle, and counts
// how many such steps fill a quarter turn. Radius 1 at tolerance 0.004 gives a sag of 0.008 and a
// step of 0.253, so 1.571 / 0.253 = 6.2 becomes 7 segments. As the radius grows the sag falls only
// to the tolerance itself, so the count levels off.
int QuarterSegments(float radius, float tolerance) {
    // Large things are seen from further off, so their tolerance grows too.
    const float sag = tolerance * (1 + radius) / std::max(radius, kTiny);
    // A tiny radius makes the sag exceed 1; held at 0, the cosine gives a step of half a turn, and
    // the count becomes 1.
    const float step = 2 * std::acos(std::max(1 - sag, 0.0F));
    return std::clamp(static_cast<int>(std::ceil(kQuarterTurn / std::max(step, kTiny))), 1, kMostQuarterSegments);
}

// A point of the outline that is turned round the y axis: x is the distance from the axis.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};

Vec2 Direction(float angle) { return {std::cos(angle), std::sin(angle)}; }

// Good for one shape: the indices of a rounded box count from vertex 0, and a sphere scales every
// vertex in the mesh, so both rely on starting with an empty one.
class Tessellator {
public:
    explicit Tessellator(Tessellation settings) : _settings(settings) {}

    Mesh Take() { return std::move(_mesh); }

    void operator()(const Box& box) {
        const Vec3 half = box.size / 2.0F;
        // A rounding larger than the smallest half side would turn the core inside out.
        const float round = std::min({box.round, half.x, half.y, half.z});
        if (IsWorthRounding(round)) {
            AddRoundedBox(half - round, round, Segments(round, kEdgeTolerance));
        } else {
            // An inset corner lies 0.57 of the rounding from the ball's centre along each axis,
            // which is 0.987 of it along the diagonal, so just inside the rounded surface.
            AddSharpBox(_settings.forShadow ? half - round * kCornerInset : half);
        }
    }

    void operator()(const Cylinder& cylinder) {
        const float half = cylinder.height / 2;
        // The normal of the side, as distance from the axis and height. Radius 1, top 0 and height
        // 1 give equal parts, an angle of 45 degrees; a straight cylinder gives 0.
        const Vec2 side = glm::normalize(Vec2(cylinder.height, cylinder.radius - cylinder.top));
        const float sideAngle = std::atan2(side.y, side.x);
        std::vector<ProfilePoint> profile;
        // The outline runs from the bottom up. Its first and last points are where the rims meet
        // the lids, which is why the lids below take their radii from them.
        AddRim(profile, {cylinder.radius, -half}, -kQuarterTurn, sideAngle, cylinder.round);
        AddRim(profile, {cylinder.top, half}, sideAngle, kQuarterTurn, cylinder.round);

        const int segments = RingSegments(std::max(cylinder.radius, cylinder.top), kRimTolerance);
        AddLathe(profile, segments, kFullTurn);
        AddLid(profile.front().position, -1, segments);
        AddLid(profile.back().position, 1, segments);
    }

    void operator()(const Sphere& sphere) {
        const Vec3 radii = sphere.radii;
        const float girth = std::max(radii.x, radii.z);
        // Even, so that one ring of points lies on the equator, and at least four from pole to
        // pole.
        const int rings = 2 * std::max(2, Segments(std::sqrt(girth * radii.y), kBallTolerance));
        std::vector<ProfilePoint> profile;
        for (int ring = 0; ring <= rings; ++ring) {
            const Vec2 direction = Direction(kQuarterTurn * (2 * Share(ring, rings) - 1));
            profile.push_back({direction, direction});
        }
        AddLathe(profile, RingSegments(girth, kBallTolerance), kFullTurn);
        // Built as a unit ball and stretched afterwards. Normals are divided by the radii where
        // positions are multiplied, as they would otherwise no longer stand square on the
        // stretched surface.
        for (Vertex& vertex : _mesh.vertices) {
            vertex.position *= radii;
            vertex.normal = glm::normalize(vertex.normal / radii);
        }
    }

    void operator()(const Torus& torus) {
        const int sides = std::max(6, 4 * Segments(torus.tube, kBallTolerance));
        std::vector<ProfilePoint> profile;
        // The last point repeats the first, which closes the tube's outline.
        for (int side = 0; side <= sides; ++side) {
            const Vec2 direction = Direction(kFullTurn * Share(side, sides));
            profile.push_back({Vec2(torus.radius, 0) + direction * torus.tube, direction});
        }
        const float share = torus.arc / 360;
        const auto whole = static_cast<float>(RingSegments(torus.radius + torus.tube, kRimTolerance));
        // An arc gets its share of the full ring's segments: 90 degrees of a ring of 24 takes 6.
        AddLathe(profile, std::max(2, static_cast<int>(std::ceil(whole * share))), kFullTurn * share);
        if (share >= 1) return;

        // An open arc needs its two ends closed. Their normals point away from the tube: at angle
        // 0 towards -z, at the other end onwards in the direction of the arc. The outline's
        // repeated last point is left out.
        for (const float angle : {0.0F, kFullTurn * share}) {
            std::vector<Vec3> end;
            for (int side = 0; side < sides; ++side) end.push_back(Turned(profile[side].position, angle));
            AddFace(end, Turned({1, 0}, angle == 0 ? -kQuarterTurn : angle + kQuarterTurn));
        }
    }

    void operator()(const Prism& prism) {
        const Vec3 half = prism.size / 2.0F;
        for (const float sign : {-1.0F, 1.0F}) {
            const float x = sign * half.x;
            const float z = sign * half.z;
            AddFace({{-half.x, -half.y, z}, {half.x, -half.y, z}, {0, half.y, z}}, {0, 0, sign});
            // The slope runs from (half.x, -half.y) to (0, half.y), so its normal is (size.y,
            // half.x) before scaling: a prism 2 wide and 1 high has slopes that face 45 degrees
            // up.
            AddFace({{x, -half.y, -z}, {x, -half.y, z}, {0, half.y, z}, {0, half.y, -z}},
                    glm::normalize(Vec3(sign * prism.size.y, half.x, 0)));
        }
        AddBoxFace(half, 1, -1);
    }

private:
    static float Share(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

    static Vec3 Turned(Vec2 point, float angle) {
        return {point.x * std::cos(angle), point.y, point.x * std::sin(angle)};
    }

    int Segments(float radius, float tolerance) const {
        return QuarterSegments(radius * _settings.magnification, tolerance);
    }

    // A multiple of four, so that a ring reaches its full radius on both axes.
    int RingSegments(float radius, float tolerance) const { return 4 * std::max(2, Segments(radius, tolerance)); }

    // The limits apply to the magnified rounding. At magnification 1, a rounding of 0.02 is kept
    // on the surface but becomes a sharp edge in the shadow. A rounding of 0 is never worth it.
    bool IsWorthRounding(float round) const {
        return round * _settings.magnification >= (_settings.forShadow ? kSmallestShadowRounding : kSmallestRounding);
    }

    std::uint32_t Next() const { return static_cast<std::uint32_t>(_mesh.vertices.size()); }

    // Winds the triangle to agree with its normals, and drops it if it has no area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // The cross product is twice the area. Dropping empty triangles lets callers pass quads
        // that shrink to a line or a triangle, as at a sphere's poles or where a box's core has no
        // width.
        const std::vector<Vertex>& all = _mesh.vertices;
        const Vec3 facing = glm::cross(all[b].position - all[a].position, all[c].position - all[a].position);
        if (glm::length(facing) < kTiny * 0.1F) return;
        if (glm::dot(facing, all[a].normal + all[b].normal + all[c].normal) < 0) std::swap(b, c);
        _mesh.opaque.insert(_mesh.opaque.end(), {a, b, c});
    }

    // The corners must follow one another round the quad, as it is split from a to c.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }

    // Gives the face vertices of its own, so that its edges stay sharp beside neighbours with
    // other normals. The triangles fan out from the first corner, which needs a convex outline.
    void AddFace(const std::vector<Vec3>& corners, Vec3 normal) {
        const std::uint32_t first = Next();
        for (const Vec3& corner : corners) _mesh.vertices.push_back({corner, normal});
        for (std::uint32_t corner = first + 2; corner < Next(); ++corner) AddTriangle(first, corner - 1, corner);
    }

    void AddBoxFace(Vec3 half, int axis, float sign) {
        Vec3 normal(0);
        Vec3 across(0);
        Vec3 along(0);
        normal[axis] = sign;
        across[(axis + 1) % 3] = 1;
        along[(axis + 2) % 3] = 1;
        AddFace({(normal - across - along) * half, (normal + across - along) * half, (normal + across + along) * half,
                 (normal - across + along) * half},
                normal);
    }

    void AddSharpBox(Vec3 half) {
        for (int axis = 0; axis < 3; ++axis) {
            AddBoxFace(half, axis, -1);
            AddBoxFace(half, axis, 1);
        }
    }

    // Eight eighths of a ball at the corners of `core`, joined by strips and flat faces. A corner's number
    // has one bit for each axis; a point of it has three whole weights that add up to `segments`.
    void AddRoundedBox(Vec3 core, float round, int segments) {
        // A corner's points form a triangle of rows with 1, 2, 3 and more points. The numbering in
        // `at` must match the order in which AddCorner adds them: with 2 segments a corner has 6
        // points, and weights (0, 1, 1) in corner 3 are 3 * 6 + 3 + 1 = 22.
        const int perCorner = (segments + 1) * (segments + 2) / 2;
        const auto at = [&](int corner, glm::ivec3 weights) {
            const int row = segments - weights.x;
            return static_cast<std::uint32_t>(corner * perCorner + row * (row + 1) / 2 + weights.y);
        };
        // All corners come first and in order, as the strips and faces only join vertices that
        // already exist.
        for (int corner = 0; corner < 8; ++corner) AddCorner(corner, core, round, segments);

        for (int axis = 0; axis < 3; ++axis) {
            const int second = (axis + 1) % 3;
            const int third = (axis + 2) % 3;
            for (int corner = 0; corner < 8; ++corner) {
                // Each edge is met from both its ends; only the end with the axis bit clear draws
                // it.
                if ((corner >> axis & 1) != 0) continue;
                const int opposite = corner | 1 << axis;
                for (int step = 0; step < segments; ++step) {
                    // Points with no weight on the axis form the quarter circle where the corner
                    // meets the strip.
                    glm::ivec3 from(0);
                    from[second] = step;
                    from[third] = segments - step;
                    glm::ivec3 to = from;
                    ++to[second];
                    --to[third];
                    AddQuad(at(corner, from), at(corner, to), at(opposite, to), at(opposite, from));
                }
            }
            // With all its weight on one axis, a point's normal lies along that axis, so the four
            // such points bound a flat face and share its normal.
            glm::ivec3 pole(0);
            pole[axis] = segments;
            for (const int side : {0, 1 << axis}) {
                AddQuad(at(side, pole), at(side | 1 << second, pole), at(side | 1 << second | 1 << third, pole),
                        at(side | 1 << third, pole));
            }
        }
    }

    void AddCorner(int corner, Vec3 core, float round, int segments) {
        const Vec3 signs = Vec3(corner & 1, corner >> 1 & 1, corner >> 2 & 1) * 2.0F - 1.0F;
        for (int row = 0; row <= segments; ++row) {
            for (int column = 0; column <= row; ++column) {
                const Vec3 weights = Vec3(segments - row, column, row - column) / static_cast<float>(segments);
                // Where one weight is 0, the sines of the other two are the sine and cosine of one
                // angle, so the corner's borders are divided into equal angles.
                const Vec3 normal = glm::normalize(glm::sin(weights * kQuarterTurn)) * signs;
                const std::uint32_t index = Next();
                _mesh.vertices.push_back({core * signs + normal * round, normal});
                if (column == 0) continue;
                // Row `row - 1` has `row` points, so index - row is the point in the same column
                // of the row before.
                AddTriangle(index, index - 1, index - row - 1);
                if (column < row) AddTriangle(index, index - row - 1, index - row);
            }
        }
    }

    // The edge between a cylinder's side and one lid, over which the normal swings between two angles.
    void AddRim(std::vector<ProfilePoint>& profile, Vec2 corner, float from, float to, float wanted) const {
        const float halfSwing = (to - from) / 2;
        // The rounding takes up round * tan(halfSwing) of each flank, which may not exceed the
        // radius or half the height. At a cone's tip the radius is 0, and so is the rounding.
        const float round = std::min(wanted, std::min(corner.x, std::abs(corner.y)) / std::tan(halfSwing));
        if (!IsWorthRounding(round)) {
            if (_settings.forShadow) corner -= glm::sign(corner) * round * kCornerInset;
            // Either choice is the angle of the side. The lid brings its own normals, so the edge
            // looks sharp.
            profile.push_back({corner, Direction(corner.y < 0 ? to : from)});
            return;
        }
        // For a straight side, corner (1, 1) and rounding 0.2, the centre is (0.8, 0.8), and the
        // arc runs from (1, 0.8) to (0.8, 1).
        const Vec2 center = corner - Direction(from + halfSwing) * round / std::cos(halfSwing);
        const int segments = Segments(round, kEdgeTolerance);
        for (int step = 0; step <= segments; ++step) {
            const Vec2 normal = Direction(std::lerp(from, to, Share(step, segments)));
            profile.push_back({center + normal * round, normal});
        }
    }

    // Must get the same segments as the lathe, so that its corners fall on the side's. A cone's
    // tip needs no lid.
    void AddLid(Vec2 rim, float facing, int segments) {
        if (rim.x < kTiny) return;
        std::vector<Vec3> corners;
        for (int step = 0; step < segments; ++step) corners.push_back(Turned(rim, kFullTurn * Share(step, segments)));
        AddFace(corners, {0, facing, 0});
    }

    void AddLathe(std::span<const ProfilePoint> profile, int segments, float arc) {
        const auto stride = static_cast<std::uint32_t>(profile.size());
        for (int step = 0; step <= segments; ++step) {
            // The last column of a full turn is placed at angle 0 again, as the sine of a rounded
            // full turn is not quite 0 and would leave a seam.
            const bool closes = step == segments && arc >= kFullTurn;
            const float angle = closes ? 0 : arc * Share(step, segments);
            for (std::uint32_t point = 0; point < stride; ++point) {
                const std::uint32_t index = Next();
                Vec2 position = profile[point].position;
                // The cosine of a quarter turn is not quite 0 either. Put exactly on the axis, the
                // copies of a pole coincide, and AddTriangle drops the empty halves of the quads
                // there.
                if (std::abs(position.x) < kTiny) position.x = 0;
                _mesh.vertices.push_back({Turned(position, angle), Turned(profile[point].normal, angle)});
                if (step > 0 && point > 0) AddQuad(index, index - 1, index - stride - 1, index - stride);
            }
        }
    }

    Tessellation _settings;
    Mesh _mesh;
};

// The full extent along each axis, roundings included. A torus is measured as a whole ring,
// whatever its arc.
struct Measure {
    Vec3 operator()(const Box& box) const { return box.size; }
    Vec3 operator()(const Prism& prism) const { return prism.size; }
    Vec3 operator()(const Sphere& sphere) const { return sphere.radii * 2.0F; }
    Vec3 operator()(const Torus& torus) const {
        return Vec3(torus.radius + torus.tube, torus.tube, torus.radius + torus.tube) * 2.0F;
    }
    Vec3 operator()(const Cylinder& cylinder) const {
        const float width = 2 * std::max(cylinder.radius, cylinder.top);
        return {width, cylinder.height, width};
    }
};

}  // namespace

Mesh Tessellate(const Shape& shape, Tessellation tessellation) {
    Tessellator tessellator(tessellation);
    // The visitor is passed by reference, so the mesh gathers in this very object.
    std::visit(tessellator, shape);
    return tessellator.Take();
}

Vec3 SizeOf(const Shape& shape) { return std::visit(Measure{}, shape); }

}  // namespace engine::shapes
