#pragma once

#include "engine/core/value_type.hpp"

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <limits>
#include <optional>

// The world is left-handed: x right, y up, z away. Angles are in degrees.

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr float kRadiansPerDegree = 0.017453292519943295F;

/// Rounds half to even, and saturates at the limits of int.
int RoundToInt(double value);
inline float Clamp01(float value) { return glm::clamp(value, 0.0F, 1.0F); }
/// Not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
/// The shortest signed turn from one angle to another.
float DeltaAngle(float from, float to);

/// Turns about z, then x, then y. Positive x pitches down, positive y turns right.
Quat FromEuler(Vec3 degrees);
/// Each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to the direction, without roll. No rotation for a zero direction.
Quat LookRotation(Vec3 direction);
Quat Slerp(Quat from, Quat to, float t);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return {matrix * Vec4(point, 1)}; }
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) { return {matrix * Vec4(vector, 0)}; }

struct Rect {
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5F; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    friend bool operator==(const Rect&, const Rect&) = default;

    Vec2 min;
    Vec2 max;
};

struct Ray {
    Vec3 At(float distance) const { return origin + direction * distance; }

    Vec3 origin;
    Vec3 direction = kForward;
};

/// A box along the axes. It starts empty and grows to hold what it is given.
struct Bounds {
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5F; }
    bool IsEmpty() const { return max.x < min.x; }
    void Include(Vec3 point);
    void Include(const Bounds& other);
    Bounds Transformed(const Mat4& matrix) const;
    /// Where the ray enters, in lengths of its direction. Nothing if it misses or starts inside.
    std::optional<float> Entry(const Ray& ray) const;

    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};
};

/// A vector is an array of numbers, or one number for every axis. A 3-D vector may leave out z, which then stays.
template <glm::length_t N, class T>
struct Codec<glm::vec<N, T>> {
    static void Read(const Json& json, glm::vec<N, T>& value, const ReadOptions& options);
    static Json Write(const glm::vec<N, T>& value);
};

}  // namespace engine
