#pragma once

#include "engine/core/random.hpp"
#include "engine/core/runtime.hpp"

namespace engine {

/// The service that gives chance to what is only for show. It is seeded from a copy of the run's generator, so
/// that more or less confetti never changes which customer comes next.
class EffectRandom : public Random {
public:
    EffectRandom() : Random(Random(Service<Random>()).Next()) {}
};

}  // namespace engine
