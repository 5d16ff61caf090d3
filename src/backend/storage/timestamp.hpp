#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Zarnik::Tavrin::Storage {

/// The whole Unix seconds of a time such as "2024-05-01T12:00:00.5+02:00", or nothing for any other text.
std::optional<std::int64_t> ParseRfc3339(const std::string& text);

}  // namespace Zarnik::Tavrin::Storage
