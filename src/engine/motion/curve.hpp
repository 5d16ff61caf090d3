#pragma once

#include "engine/core/math.hpp"
#include "engine/motion/ease.hpp"

#include <vector>

namespace engine {

/// A value over time, given by keys. Between two keys it follows the ease of the later one; before the first
/// and after the last it stays level. A number uses only x, and a colour is r, g, b, a.
///
/// In JSON it is a list of `[time, value]` or `[time, value, "Ease"]` in order of time, or just one constant.
struct Curve {
    struct Key {
        float time = 0;
        Vec4 value{};
        Ease ease = Ease::InOutSine;
    };

    /// Zero when there are no keys.
    Vec4 At(float time) const;
    bool IsEmpty() const { return keys.empty(); }
    float End() const { return keys.empty() ? 0 : keys.back().time; }

    std::vector<Key> keys;
};

/// A number (which fills every channel), a flag, a list of up to four numbers, or a colour's name.
Vec4 ReadChannels(const Json& json);

template <>
struct Codec<Curve> {
    static void Read(const Json& json, Curve& curve, const ReadOptions& options);
    static Json Write(const Curve& curve);
};

}  // namespace engine
