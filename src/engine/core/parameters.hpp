#pragma once

#include "engine/core/json.hpp"

namespace engine {

/// Fills in a reusable document, such as a template or a model.
///
/// The document's "parameters" object gives names and defaults, and `arguments` (an object or null) replaces
/// some of them. A string that is just "$name" becomes the value, of whatever kind; inside a longer string
/// ("$color-20", "Icons/${icon}.svg") a string value is spliced in. "$(w / 2 + 0.1)" is a formula of numbers
/// and parameters. A default may use the parameters before it.
/// The result has no "parameters". Throws `JsonError` for an argument that is no parameter.
Json Substitute(Json document, const Json& arguments);

}  // namespace engine
