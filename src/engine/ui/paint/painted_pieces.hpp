#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

/// What one graphic painted in one call to the paint device, so that a frame can be told from the last.
struct PaintedPiece {
    const void* owner = nullptr;
    /// A digest of its vertices, which hold its place, its texels and its colours; or of its blur or preview.
    std::uint64_t look = 0;
    /// The target's pixels that it may touch.
    Rect pixels{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    /// Its call of the frame to the device, and its stretch of that batch's indices.
    int call = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t endIndex = 0;
    /// It blurs all that lies under it.
    bool blurs = false;
};

/// Folds four bytes into a digest.
constexpr std::uint64_t Digest(std::uint64_t digest, std::uint32_t word) {
    constexpr std::uint64_t kPrime = 0x100000001b3ULL;
    return (digest ^ word) * kPrime;
}
constexpr std::uint64_t kEmptyDigest = 0xcbf29ce484222325ULL;

/// The rectangles of pixels in which two frames painted from these pieces may differ, given the same texels under
/// them; none when nothing does. A piece is matched with the one that its owner painted at the same turn before: one
/// that looks the same, lies in the same place and comes in the same order among the unchanged pieces leaves its pixels
/// alone.
std::vector<Rect> ChangedPixels(std::span<const PaintedPiece> before, std::span<const PaintedPiece> after);

}  // namespace engine
