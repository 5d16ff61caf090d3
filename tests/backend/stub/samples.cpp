/*
 * Derives sample JSON by walking a type's description and recursing into elements and fields, and
 * packs claims into the middle part of a three-part token.
 */
#include "backend/stub/samples.hpp"

#include "backend/wire/encoding.hpp"

#include <algorithm>

namespace Tavrin {

using namespace engine;

Json SampleJson(const ValueType& type, std::string_view name) {
    // A double could not hold an odd number above this.
    constexpr std::int64_t kBeyondDoubles = std::int64_t{1} << 53;
    using enum ValueType::Kind;
    switch (type.kind) {
        case Bool: return true;
        case Int: return name.size();
        // Twice a length plus one stays odd: a three-letter name gives 2^53 + 7, which a double
        // would round.
        case Int64: return kBeyondDoubles + 2 * std::ssize(name) + 1;
        case Double: return static_cast<double>(name.size()) + 0.5;
        // Needs an enumeration with at least one member.
        case Enum: return type.members.back().name;
        case Optional: return SampleJson(type.element(), name);
        case List: return Json::Array{SampleJson(type.element(), name)};
        case Map: return Json::Object{{"1", SampleJson(type.element(), name)}};
        case Record: {
            Json record = Json::Object();
            for (const Field& field : type.type().fields) record.Set(field.name, SampleJson(field.type(), field.name));
            return record;
        }
        default: return name;
    }
}

std::string TokenWith(std::string_view claims) {
    std::string payload = Base64Encode(claims);
    // Turns plain Base64 into the unpadded URL form that tokens use: "+//+" becomes "-__-".
    std::erase(payload, '=');
    std::ranges::replace(payload, '+', '-');
    std::ranges::replace(payload, '/', '_');
    return "header." + payload + ".signature";
}

}  // namespace Tavrin
