#pragma once

#include <limits>

namespace engine {

/// Stops at the limits of int instead of overflowing: for counters that were read from a file.
constexpr int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    if (b > 0 && a > Limits::max() - b) return Limits::max();
    if (b < 0 && a < Limits::min() - b) return Limits::min();
    return a + b;
}

}  // namespace engine
