#pragma once

#include "engine/core/random.hpp"
#include "engine/core/runtime.hpp"

namespace ShuffleExtension {

/// Swaps the first element with a random other one, that many times. This is no uniform shuffle; for that there is
/// `Random::Shuffle`.
template <class List>
void Shuffle(List& list, int shuffleAccuracy) {
    const int count = static_cast<int>(std::size(list));
    for (int swaps = 0; count > 1 && swaps < shuffleAccuracy; ++swaps) {
        std::swap(list[0], list[engine::Service<engine::Random>().Range(1, count)]);
    }
}

}  // namespace ShuffleExtension
