#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// A colour in bytes, already multiplied by its alpha, so that filtering leaves no dark fringe.
struct Texel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

inline std::uint8_t ToByte(float unit) { return static_cast<std::uint8_t>(std::clamp(unit, 0.0F, 1.0F) * 255 + 0.5F); }

/// A picture in memory, on its way into the atlas. The bottom row comes first, as y is up.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), texels(static_cast<std::size_t>(columns) * rows) {}

    Texel& At(int x, int y) { return texels[static_cast<std::size_t>(y) * width + x]; }
    const Texel& At(int x, int y) const { return texels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    /// Where the bottom left corner lies from the picture's origin (a glyph's pen), in pixels.
    int left = 0;
    int bottom = 0;
    std::vector<Texel> texels;
};

}  // namespace engine
