#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A seeded generator (PCG). `Service<Random>()` is the run's. The standard distributions are avoided because
/// they differ between libraries, and committed tables must come out the same everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint32_t Next();

    /// From `min` up to but not including `end`; `min` when that range is empty.
    int Range(int min, int end);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From 0 up to but not including 1.
    float Value();

    /// One element; throws when there is none.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list.at(Range(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
            std::swap(list[count - 1], list[Range(0, count)]);
        }
    }

private:
    std::uint64_t _state = 0;
};

}  // namespace engine
