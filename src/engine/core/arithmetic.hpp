#pragma once

#include "engine/core/json.hpp"

namespace engine {

/// Works out a formula of numbers, brackets, `+ - * /` and the names of the numbers in the object `values`.
/// Throws `JsonError` for anything else, and for a result that is not finite.
double Evaluate(std::string_view formula, const Json& values);

}  // namespace engine
