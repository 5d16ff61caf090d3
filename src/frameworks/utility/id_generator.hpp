#pragma once

#include "engine/core/runtime.hpp"

namespace Ostrel::Utility::IdGeneration {

/// Hands out ids that are unique in a run, from 1 up.
class IdGenerator {
public:
    static int GetNewId() { return ++*_id; }

private:
    static inline const engine::RunLocal<int> _id;
};

}  // namespace Ostrel::Utility::IdGeneration
