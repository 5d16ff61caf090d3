/*
 * Builds request addresses from the members of a JSON object: FillPath fills the route's
 * placeholders and QueryPairs writes the query.
 */
#include "backend/transport/address.hpp"

#include "backend/wire/encoding.hpp"
#include "engine/platform/uri.hpp"

#include <fmt/core.h>

#include <stdexcept>

namespace Tavrin {

using namespace engine;

// The result refers into values, which must outlive it.
const Json& Required(const Json& values, std::string_view name) {
    const Json* value = values.Find(name);
    if (value == nullptr || value->IsNull())
        throw std::invalid_argument(fmt::format("'{}' is required but was null.", name));
    return *value;
}

std::string FillPath(std::string_view pattern, const Json& values, EmptySegments empty) {
    std::string path;
    // Each round consumes the pattern up to the closing brace, so braces inside a value are not
    // expanded again. With id "a b", "/x/{id}/y" becomes "/x/a%20b/y".
    for (std::size_t open = 0; (open = pattern.find('{')) != std::string_view::npos;) {
        const std::size_t close = pattern.find('}', open);
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        const std::string value = TextOf(Required(values, name));
        if (value == "." || value == ".." || (value.empty() && empty == EmptySegments::Refuse)) {
            throw std::invalid_argument(fmt::format("'{}' cannot be \"{}\".", name, value));
        }
        path += pattern.substr(0, open);
        path += PercentEncode(value);
        pattern.remove_prefix(close + 1);
    }
    return path.append(pattern);
}

std::string QueryPairs(std::string_view key, const Json& value, std::string (*escape)(std::string_view)) {
    if (value.IsNull()) return {};
    if (!value.IsArray()) return fmt::format("{}={}&", key, escape(TextOf(value)));
    std::string pairs;
    // Nulls in a list vanish: "ids" with ["a", null, "b"] gives "ids=a&ids=b&". The key itself is
    // not escaped.
    for (const Json& element : value.Items()) pairs += QueryPairs(key, element, escape);
    return pairs;
}

}  // namespace Tavrin
