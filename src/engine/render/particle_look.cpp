/*
 * Paints particle shapes as opacity bytes by sampling a formula at each pixel's centre. Most
 * shapes are signed distances, negative inside, which one ramp turns into smooth edges.
 */
#include "engine/render/particle_look.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Folds the plane into half of one of five points, 0 to 36 degrees from straight up, so that a
// single edge from tip to notch stands for all ten. The centre gives -0.42 - 0.1 = -0.52.
float DistanceToStar(Vec2 point) {
    constexpr float kSector = std::numbers::pi_v<float> / 5;
    constexpr float kRounding = 0.1F;
    const float angle = std::abs(std::remainder(std::atan2(point.x, point.y), 2 * kSector));
    const Vec2 folded = glm::length(point) * Vec2(std::sin(angle), std::cos(angle));
    const Vec2 tip(0, 0.84F);
    const Vec2 edge = 0.42F * Vec2(std::sin(kSector), std::cos(kSector)) - tip;
    const Vec2 fromTip = folded - tip;
    const float along = std::clamp(glm::dot(fromTip, edge) / glm::dot(edge, edge), 0.0F, 1.0F);
    // The cross product tells the side of the edge, negative towards the centre. Taking off the
    // rounding moves the outline out by 0.1, so the tip reaches 0.94.
    return std::copysign(glm::length(fromTip - edge * along), edge.x * fromTip.y - edge.y * fromTip.x) - kRounding;
}

// `point` runs from -1 to 1 on both axes; `pixel` is the width of one pixel there.
float Opacity(ParticleLook look, Vec2 point, float pixel) {
    // Half opaque on the outline, full at 0.75 pixels inside it and clear at 0.75 outside.
    const auto inside = [pixel](float distance) { return std::clamp(0.5F - distance / (1.5F * pixel), 0.0F, 1.0F); };
    const float radius = glm::length(point);
    const float glow = 1 - glm::smoothstep(0.0F, 0.95F, radius);
    switch (look) {
        case ParticleLook::Square: return inside(glm::length(glm::max(glm::abs(point) - 0.7F, 0.0F)) - 0.24F);
        case ParticleLook::Circle: return inside(radius - 0.94F);
        case ParticleLook::Soft: return glow;
        case ParticleLook::Star: return inside(DistanceToStar(point));
        case ParticleLook::Ring: return inside(std::abs(radius - 0.84F) - 0.1F);
        case ParticleLook::Sparkle: {
            const Vec2 pinched = glm::pow(glm::abs(point), Vec2(0.55F));
            return std::max(inside((pinched.x + pinched.y - 0.97F) / 2), 0.45F * glow * glow);
        }
    }
    return 0;
}

}  // namespace

std::vector<std::uint8_t> PaintParticleLook(ParticleLook look, int size) {
    const float pixel = 2 / static_cast<float>(size);
    std::vector<std::uint8_t> opacities;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            // Row 0 is the top, where y is greatest: at size 64 the first pixel lies at (-0.984,
            // 0.984).
            const Vec2 point = (Vec2(column, size - 1 - row) + 0.5F) * pixel - 1.0F;
            opacities.push_back(static_cast<std::uint8_t>(std::lround(255 * Opacity(look, point, pixel))));
        }
    }
    return opacities;
}

}  // namespace engine
