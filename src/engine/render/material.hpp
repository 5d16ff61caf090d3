#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/core/reflect.hpp"

namespace engine {

enum class Look {
    Painted,  // the model's own colours, lit
    Plain,    // one colour all over, lit; with some transparency, a ghost
    Unlit,    // the model's own colours as they are, for markers and glows
    Gold,     // gilded, with a passing sheen
};
ENUM_NAMES(Look, Painted, Plain, Unlit, Gold)

// How a model's surface is drawn. It is a plain value: every renderer has its own, and assigning one copies it.
struct Material {
    Color color;  // multiplies the model's colours
    Look look = Look::Painted;

    bool IsSeeThrough() const { return color.a < 1; }
    bool operator==(const Material&) const = default;

    RECORD(Material, color, look)
};

inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace engine
