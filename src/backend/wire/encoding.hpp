#pragma once

#include "engine/core/json.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace Tavrin {

/// Standard Base64, with padding.
std::string Base64Encode(std::string_view bytes);
/// Nothing for a text that is not padded standard Base64.
std::optional<std::string> Base64Decode(std::string_view text);

/// The claims of a signed web token, a JSON object. The signature is not checked: that is for the server to do.
/// Throws `engine::JsonError`, without quoting the token.
engine::Json JwtUnpack(std::string_view token);

/// A string as it is, null as the empty text, and any other value as its JSON.
std::string TextOf(const engine::Json& value);

}  // namespace Tavrin
