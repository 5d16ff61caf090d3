/*
 * Converts between Euler angles, quaternions and matrices, and does the box and ray arithmetic.
 * Rotations are built from degrees through AngleAxis, and ToEuler reads them back from the matrix
 * axes. The vector codecs are defined here too, for the instantiated types only.
 */
#include "engine/core/math.hpp"

#include "engine/core/serialize.hpp"

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace engine {
namespace {

float WrapDegrees(float radians) {
    // Rounding noise just below zero must not come out as 360.
    constexpr float kNoise = 1e-4F;
    const float degrees = radians / kRadiansPerDegree;
    // A quarter turn back, -90, becomes 270, while -0.00005 becomes 0.
    return degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0F);
}

}  // namespace

int RoundToInt(double value) {
    // NaN passes through a clamp, and casting it to int is undefined.
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamping must come before the cast, which is undefined outside int's range: 2.5 gives 2, 3.5
    // gives 4 and 1e12 gives 2147483647.
    return static_cast<int>(glm::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

// From 350 to 10 the difference is -340, and the remainder is 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0F); }

// The axis may have any length but zero, which cannot be normalized.
Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * kRadiansPerDegree, glm::normalize(axis)); }

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll are the same turn: give it all to the yaw.
    if (level < 1e-4F) return {WrapDegrees(pitch), WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    // With FromEuler's order, each pair shares the cosine of the pitch as a factor. It is positive
    // here, so atan2 cancels it.
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(axes[2].x, axes[2].z)),
            WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 direction) {
    // Only ratios count, so the direction need not be normalized.
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return FromEuler(Vec3(pitch, std::atan2(direction.x, direction.z), 0) / kRadiansPerDegree);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

void Bounds::Include(Vec3 point) { Include(Bounds{point, point}); }

void Bounds::Include(const Bounds& other) {
    // An empty box has min above max at the float limits, so including one changes nothing.
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The limits stored in an empty box would overflow to infinity in Size().
    if (IsEmpty()) return {};
    const Vec3 center = TransformPoint(matrix, Center());
    Vec3 reach;
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * Size()[axis] * 0.5F;
    return {center - reach, center + reach};
}

std::optional<float> Bounds::Entry(const Ray& ray) const {
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, and dividing by zero could give NaN.
        // It misses unless it starts between them.
        if (ray.direction[axis] == 0) {
            if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis]) return std::nullopt;
            continue;
        }
        const float a = (min[axis] - ray.origin[axis]) / ray.direction[axis];
        const float b = (max[axis] - ray.origin[axis]) / ray.direction[axis];
        // A negative direction meets the max face first, hence the inner min and max. The ray is
        // in the box from the last entry to the first exit: for z from 2 to 4, origin 0 and
        // direction 2, that is 1 to 2.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    if (enter < 0 || enter > leave) return std::nullopt;
    return enter;
}

template <glm::length_t N, class T>
void Codec<glm::vec<N, T>>::Read(const Json& json, glm::vec<N, T>& value, const ReadOptions&) {
    if (json.IsNumber()) {
        value = glm::vec<N, T>(FromJson<T>(json));
        return;
    }
    const auto count = static_cast<glm::length_t>(json.Items().size());
    // Two numbers are accepted for a 3-D vector alone; the loop then leaves z as the caller had
    // it.
    if (count != N && (N != 3 || count != 2)) throw JsonError(fmt::format("expected {} numbers", N));
    for (glm::length_t i = 0; i < count; ++i) value[i] = FromJson<T>(json.Items()[i]);
}

template <glm::length_t N, class T>
Json Codec<glm::vec<N, T>>::Write(const glm::vec<N, T>& value) {
    Json numbers;
    for (glm::length_t i = 0; i < N; ++i) numbers.Append(value[i]);
    return numbers;
}

// The header only declares Read and Write, so another vector type needs its own line here to link.
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Vec4>;
template struct Codec<Int3>;

}  // namespace engine
