#pragma once

#include "engine/core/json.hpp"

#include <string>
#include <string_view>

// Putting a request's values into its address. The values are the members of a JSON object, by name.

namespace Tavrin {

enum class EmptySegments { Allow, Refuse };

/// The member; throws `std::invalid_argument` when it is absent or null.
const engine::Json& Required(const engine::Json& values, std::string_view name);

/// Replaces each "{name}" by that value, percent-encoded. Throws `std::invalid_argument` for a missing value, and
/// for "." and "..", which a server or proxy would resolve to another route.
std::string FillPath(std::string_view pattern, const engine::Json& values, EmptySegments empty);

/// "key=value&" for a value, once for each element of a list, and nothing for null.
std::string QueryPairs(std::string_view key, const engine::Json& value, std::string (*escape)(std::string_view));

}  // namespace Tavrin
