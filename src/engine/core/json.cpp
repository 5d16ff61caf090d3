/*
 * Writes JSON values as compact text and gives checked access to what they hold. Dumping walks the
 * value recursively and appends to a single string, so nested arrays and objects need no texts of
 * their own. The typed getters go through one check on the variant, which throws when the kind is
 * wrong. Lookup, replacement and removal of members are linear searches over a vector, which is
 * what keeps the members in order.
 */
#include "engine/core/json.hpp"

#include "engine/core/utf8.hpp"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

// What is not UTF-8 is written as a reader replaces it, so that every text written can be read back.
void DumpString(std::string_view text, std::string& out) {
    out += '"';
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += fmt::format("\\u{:04X}", static_cast<int>(c));
                } else if (static_cast<unsigned char>(c) < 0x80) {
                    out += c;
                } else {
                    const Utf8Sequence character = ReadUtf8(text.substr(at));
                    out += character.wellFormed ? text.substr(at, character.length) : kReplacementCharacter;
                    // The loop adds one itself, so a character of three bytes moves the index by
                    // two here.
                    at += character.length - 1;
                }
        }
    }
    out += '"';
}

void DumpValue(const Json& value, std::string& out) {
    if (value.IsNull()) {
        out += "null";
    } else if (value.IsBool()) {
        out += value.AsBool() ? "true" : "false";
    } else if (value.IsInteger()) {
        // Must come before the test for numbers, which is true for integers too; as a double, a
        // whole number beyond 2^53 could lose its last digits.
        out += std::to_string(value.AsInt64());
    } else if (value.IsNumber()) {
        if (!std::isfinite(value.AsDouble())) throw JsonError("JSON cannot hold a number that is not finite");
        out += fmt::format("{}", value.AsDouble());
    } else if (value.IsString()) {
        DumpString(value.AsString(), out);
    } else if (value.IsArray()) {
        out += '[';
        for (const Json& item : value.Items()) {
            // The first item is known by its address, so a comma goes before each item but that
            // one.
            if (&item != value.Items().data()) out += ',';
            DumpValue(item, out);
        }
        out += ']';
    } else {
        out += '{';
        for (const JsonMember& member : value.Members()) {
            if (&member != value.Members().data()) out += ',';
            DumpString(member.key, out);
            out += ':';
            DumpValue(member.value, out);
        }
        out += '}';
    }
}

}  // namespace

// Widening 0.6f directly would give 0.6000000238418579. Printing the shortest text that identifies
// the float, "0.6", and reading that as a double gives the double nearest to 0.6 instead.
Json::Json(float value) {
    const std::string shortest = fmt::format("{}", value);
    double widened = value;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
    _value = widened;
}

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(double value) : _value(value) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Object members) : _value(std::move(members)) {}

Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

std::string Json::Dump() const {
    std::string out;
    DumpValue(*this, out);
    return out;
}

template <class T>
const T& Json::Expect(std::string_view wanted) const {
    // In the order of the variant's alternatives, because the variant's index picks the name. A
    // new alternative needs its name at the same place.
    static constexpr std::array kKinds = {"null",     "a boolean", "a whole number", "a number",
                                          "a string", "an array",  "an object"};
    if (const T* value = std::get_if<T>(&_value)) return *value;
    throw JsonError(fmt::format("expected {}, found {}", wanted, kKinds[_value.index()]));
}

bool Json::AsBool() const { return Expect<bool>("a boolean"); }
std::int64_t Json::AsInt64() const { return Expect<std::int64_t>("a whole number"); }
// A whole number is accepted where a double is wanted, but AsInt64 refuses a double, even 2.0.
double Json::AsDouble() const { return IsInteger() ? static_cast<double>(AsInt64()) : Expect<double>("a number"); }
const std::string& Json::AsString() const { return Expect<std::string>("a string"); }
const Json::Array& Json::Items() const { return Expect<Array>("an array"); }
// The cast is sound because this overload runs on a value that is not const; it lets both
// overloads share one check.
Json::Array& Json::Items() { return const_cast<Array&>(std::as_const(*this).Items()); }
const Json::Object& Json::Members() const { return Expect<Object>("an object"); }
Json::Object& Json::Members() { return const_cast<Object&>(std::as_const(*this).Members()); }

int Json::AsInt() const {
    if (!std::in_range<int>(AsInt64())) throw JsonError("the whole number is out of range");
    return static_cast<int>(AsInt64());
}

float Json::AsFloat() const {
    if (std::abs(AsDouble()) > std::numeric_limits<float>::max()) throw JsonError("the number is out of range");
    return static_cast<float>(AsDouble());
}

const Json* Json::Find(std::string_view key) const {
    const Object* members = std::get_if<Object>(&_value);
    if (members == nullptr) return nullptr;
    // Searching from the back makes the last of repeated names win: in {"a":1,"a":2} the member
    // "a" is 2.
    for (auto member = members->rbegin(); member != members->rend(); ++member) {
        if (member->key == key) return &member->value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::At(std::string_view key) const {
    if (const Json* value = Find(key)) return *value;
    throw JsonError(fmt::format("\"{}\" is missing", key));
}

Json& Json::Set(std::string_view key, Json value) {
    // A value that is neither null nor an object passes this line, is not found in, and then
    // throws in Members().
    if (IsNull()) _value = Object();
    if (Json* present = Find(key)) return *present = std::move(value);
    Members().push_back({std::string(key), std::move(value)});
    // The reference points into the vector, so adding another member may leave it dangling.
    return Members().back().value;
}

Json& Json::Append(Json item) {
    if (IsNull()) _value = Array();
    return Items().emplace_back(std::move(item));
}

void Json::Erase(std::string_view key) {
    // Removes every repetition of the name; taking just the last would bring an earlier one back
    // into view. Throws unless this is an object, so also for null.
    std::erase_if(Members(), [key](const JsonMember& member) { return member.key == key; });
}

bool operator==(const Json& a, const Json& b) {
    // The variant finds different alternatives unequal, so 1 and 1.0 are compared as doubles here.
    // Two integers are left to the exact comparison below. Objects are equal just when their
    // members also come in the same order.
    if (a.IsNumber() && b.IsNumber() && a.IsInteger() != b.IsInteger()) return a.AsDouble() == b.AsDouble();
    return a._value == b._value;
}

}  // namespace engine
