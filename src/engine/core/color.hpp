#pragma once

#include "engine/core/value_type.hpp"

#include <string_view>

namespace engine {

/// A colour as it appears on screen (sRGB), with straight alpha. White at first.
struct Color {
    /// Reads a name from Assets/palette.json or "#RRGGBB[AA]", then optionally a shade and an opacity:
    /// "red-20" is 20 % darker, "red+20" 20 % lighter, "ink@0.5" half transparent. Throws `JsonError`.
    static Color Parse(std::string_view text);

    /// From -1 (darkest) to 1 (white). Shade leans to blue, as under a clear sky, so it never turns muddy.
    Color Shaded(float amount) const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend constexpr bool operator==(Color, Color) = default;

    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

/// In JSON a colour is a text for `Color::Parse`, or three or four numbers from 0 to 1.
template <>
struct Codec<Color> {
    static void Read(const Json& json, Color& color, const ReadOptions& options);
    static Json Write(const Color& color);
};

}  // namespace engine
