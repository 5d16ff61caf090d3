#include "backend/rest/route.hpp"

#include "backend/transport/address.hpp"
#include "engine/platform/uri.hpp"

#include <algorithm>
#include <cctype>

namespace TavrinHttp {
namespace {

using namespace engine;

bool StartsWithEscape(std::string_view text) {
    const auto isHex = [](unsigned char c) { return std::isxdigit(c) != 0; };
    return text.size() >= 3 && text[0] == '%' && isHex(text[1]) && isHex(text[2]);
}

/// A query value goes out as it is given, escapes and reserved characters included. Only what an address cannot
/// carry is escaped, "&" and "#", which would end the value, and "+", which servers read as a blank: the cursors are
/// Base64.
std::string EscapeQueryValue(std::string_view text) {
    constexpr std::string_view kKept = "!$'()*,/:;=?@[]";
    std::string escaped;
    for (; !text.empty(); text.remove_prefix(1)) {
        if (kKept.find(text.front()) != std::string_view::npos || StartsWithEscape(text)) {
            escaped += text.front();
        } else {
            escaped += PercentEncode(text.substr(0, 1));
        }
    }
    return escaped;
}

}  // namespace

std::string Route::PathOf(const Json& request) const {
    return Tavrin::FillPath(_path, request, Tavrin::EmptySegments::Allow);
}

std::string Route::QueryOf(const Json& request) const {
    std::string query;
    for (std::string_view keys = _queryKeys; !keys.empty();) {
        const std::string_view key = keys.substr(0, keys.find(' '));
        if (const Json* value = request.Find(key)) query += Tavrin::QueryPairs(key, *value, &EscapeQueryValue);
        keys.remove_prefix(std::min(key.size() + 1, keys.size()));
    }
    return query;
}

std::optional<std::string> Route::BodyOf(const Json& request) const {
    if (!_hasBody) return std::nullopt;
    const Json* body = _bodyMember.empty() ? &request : request.Find(_bodyMember);
    return body != nullptr ? body->Dump() : "null";
}

}  // namespace TavrinHttp
