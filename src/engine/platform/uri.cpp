/*
 * Takes an http or https address apart and puts it together again. Parsing cuts scheme, authority,
 * path and query off the front of one view in that order, and gives up at the first part that does
 * not fit. Neither direction escapes anything; `PercentEncode` is a separate step for text that
 * goes into an address.
 */
#include "engine/platform/uri.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

constexpr int kHighestPort = 65535;

bool IsUnreserved(unsigned char c) {
    // The ASCII test comes first because `isalnum` depends on the locale, and may accept higher
    // bytes.
    return (c < 0x80 && std::isalnum(c) != 0) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool IsHostCharacter(unsigned char c) { return IsUnreserved(c) || c >= 0x80 || c == '[' || c == ']' || c == ':'; }

// Removes the text before the first of the stop characters, and returns it.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    // The stop character stays in the text for the next step to look at. Without one, everything
    // is taken.
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

bool ReadAuthority(std::string_view authority, Uri& uri) {
    const size_t colon = authority.rfind(':');
    // A closing bracket at the end means that the last colon belongs to an IPv6 address: `[::1]`
    // has no port, `[::1]:8080` has 8080.
    if (colon != std::string_view::npos && !authority.ends_with(']')) {
        const char* end = authority.data() + authority.size();
        const auto [stop, error] = std::from_chars(authority.data() + colon + 1, end, uri.port);
        // Digits must fill the rest, so `host:` and `host:80x` are refused.
        if (error != std::errc() || stop != end || uri.port < 1 || uri.port > kHighestPort) return false;
        authority = authority.substr(0, colon);
    }
    uri.host = authority;
    return !authority.empty() && std::all_of(authority.begin(), authority.end(), IsHostCharacter);
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    // Unsigned, so that a byte above 0x7F is formatted as two digits: "é" in UTF-8 becomes
    // `%C3%A9`.
    for (const unsigned char c : text) {
        if (IsUnreserved(c)) {
            encoded += static_cast<char>(c);
        } else {
            encoded += fmt::format("%{:02X}", c);
        }
    }
    return encoded;
}

std::optional<Uri> Uri::Parse(std::string_view text) {
    if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }))
        return std::nullopt;

    Uri uri;
    for (const unsigned char c : TakeUntil(text, ":")) uri.scheme += static_cast<char>(std::tolower(c));
    if ((uri.scheme != "http" && uri.scheme != "https") || !text.starts_with("://")) return std::nullopt;
    text.remove_prefix(3);

    if (!ReadAuthority(TakeUntil(text, "/?#"), uri)) return std::nullopt;
    uri.path = TakeUntil(text, "?#");
    if (text.starts_with('?')) uri.query = TakeUntil(text, "#").substr(1);
    return uri;
}

Uri Uri::With(std::string newPath, std::string newQuery) const {
    return {scheme, host, port, std::move(newPath), std::move(newQuery)};
}

std::string Uri::ToString() const {
    std::string text = scheme + "://" + host;
    const int ownPort = scheme == "https" ? 443 : 80;
    if (port != 0 && port != ownPort) text += fmt::format(":{}", port);
    if (!path.starts_with('/')) text += '/';
    text += path;
    if (!query.empty()) text += "?" + query;
    return text;
}

}  // namespace engine
