/*
 * Picks one of five fixed levels and a resolution factor, clamping both as they are set, so that
 * the table lookup is always in range.
 */
#include "engine/render/quality.hpp"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Both flags about moving views are left out and so stay true; the renderer turns them off in its
// own copy when it draws in software.
constexpr std::array<QualityLevel, Quality::kLevelCount> kLevels{{
    {.name = "Very Low", .coarseMeshes = true, .shadowMapSize = 0, .softShadows = false, .multisampled = false},
    {.name = "Low", .coarseMeshes = true, .shadowMapSize = 768, .softShadows = false, .multisampled = false},
    {.name = "Medium", .coarseMeshes = false, .shadowMapSize = 1024, .softShadows = false, .multisampled = false},
    {.name = "High", .coarseMeshes = false, .shadowMapSize = 1536, .softShadows = true, .multisampled = false},
    {.name = "Very High", .coarseMeshes = false, .shadowMapSize = 1536, .softShadows = true, .multisampled = true},
}};

// A factor of 0 becomes 0.1.
constexpr float kLowestResolutionFactor = 0.1F;

}  // namespace

void Quality::SetLevel(int level) { _level = std::clamp(level, 0, kLevelCount - 1); }

const QualityLevel& Quality::Current() const { return kLevels.at(_level); }

void Quality::SetResolutionFactor(float factor) {
    _resolutionFactor = std::clamp(factor, kLowestResolutionFactor, 1.0F);
}

}  // namespace engine
