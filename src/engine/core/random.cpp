/*
 * Steps a 64-bit state and scrambles its old value into 32 bits, from which the ranges and
 * fractions are drawn.
 */
#include "engine/core/random.hpp"

#include <bit>

namespace engine {

void Random::Seed(std::uint64_t seed) {
    _state = 0;
    Next();
    _state += seed;
    Next();
}

std::uint32_t Random::Next() {
    const std::uint64_t old = _state;
    _state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

int Random::Range(int min, int end) {
    if (end <= min) return min;
    // Widened first, since the span can exceed int. For 10 to 16, a draw of 2^31 gives 13.
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
}

float Random::Value() { return static_cast<float>(Next() >> 8) * 0x1p-24F; }

}  // namespace engine
