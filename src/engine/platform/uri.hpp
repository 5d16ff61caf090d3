#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Escapes every byte but RFC 3986's unreserved characters, with upper-case digits.
std::string PercentEncode(std::string_view text);

/// An absolute http or https address. Its path and query are kept exactly as given: nothing is escaped or collapsed.
struct Uri {
    std::string scheme;  ///< Lower case.
    std::string host;    ///< An IPv6 address keeps its brackets.
    int port = 0;        ///< 0 for the scheme's own.
    std::string path;
    std::string query;  ///< Without the "?".

    /// Nothing for another scheme, a missing host, a user name, a bad port or a control character. Drops a fragment.
    static std::optional<Uri> Parse(std::string_view text);

    /// The same server with another path and query.
    Uri With(std::string newPath, std::string newQuery = {}) const;
    /// Leaves out the scheme's own port.
    std::string ToString() const;

    bool operator==(const Uri&) const = default;
};

}  // namespace engine
