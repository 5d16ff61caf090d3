#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

#include <cmath>

// Whatever moves is handled as up to four numbers, so that tweens and animations are each written once.
namespace engine {

/// A set of channels, one bit each.
using ChannelMask = unsigned;

inline constexpr ChannelMask kChannelX = 1;
inline constexpr ChannelMask kChannelY = 2;
inline constexpr ChannelMask kChannelZ = 4;
inline constexpr ChannelMask kChannelAlpha = 8;
inline constexpr ChannelMask kAllChannels = 15;

inline Vec4 ToChannels(float value) { return Vec4(value); }
inline Vec4 ToChannels(Vec2 value) { return {value, 0, 0}; }
inline Vec4 ToChannels(Vec3 value) { return {value, 0}; }
inline Vec4 ToChannels(Vec4 value) { return value; }
inline Vec4 ToChannels(Color value) { return {value.r, value.g, value.b, value.a}; }

template <class T>
T FromChannels(Vec4 value) {
    if constexpr (std::is_same_v<T, Color>) {
        return {value.x, value.y, value.z, value.w};
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.x > 0.5F;
    } else if constexpr (std::is_same_v<T, int>) {
        return RoundToInt(value.x);
    } else if constexpr (std::is_same_v<T, float>) {
        return value.x;
    } else {
        return T(value);
    }
}

/// `base` with the masked channels taken from `value`.
inline Vec4 Overlaid(Vec4 base, Vec4 value, ChannelMask mask) {
    for (int channel = 0; channel < 4; ++channel) {
        if ((mask >> channel & 1) != 0) base[channel] = value[channel];
    }
    return base;
}

}  // namespace engine
