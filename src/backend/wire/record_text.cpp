#include "backend/wire/record_text.hpp"

#include "backend/wire/encoding.hpp"
#include "engine/core/serialize.hpp"

#include <fmt/core.h>

#include <cctype>
#include <utility>

namespace Tavrin {
namespace {

using namespace engine;
using Kind = ValueType::Kind;

/// "user_id" is printed as "UserId".
void PrintName(std::string_view jsonName, std::string& out) {
    bool startsWord = true;
    for (const char c : jsonName) {
        if (c != '_') out += startsWord ? static_cast<char>(std::toupper(c)) : c;
        startsWord = c == '_';
    }
}

void Print(const ValueType& type, const void* value, std::string& out);

void PrintField(const Field& field, const void* value, std::string& out) {
    const ValueType& type = field.type();
    const Kind kind = type.kind == Kind::Optional ? type.element().kind : type.kind;
    const bool isCollection = kind == Kind::List || kind == Kind::Map;

    PrintName(field.name, out);
    out += isCollection ? ": [" : ": ";
    Print(type, value, out);
    if (isCollection) out += ']';
    if (kind != Kind::Map) out += ", ";
}

void Print(const ValueType& type, const void* value, std::string& out) {
    switch (type.kind) {
        case Kind::Bool: out += *static_cast<const bool*>(value) ? "True" : "False"; break;
        case Kind::Double: out += fmt::format("{}", *static_cast<const double*>(value)); break;
        case Kind::Record:
            ForEachField({&type.type(), const_cast<void*>(value)},
                         [&](const Field& field, const void* member) { PrintField(field, member, out); });
            break;
        case Kind::Optional:
        case Kind::List: {
            std::string_view separator;
            type.forEach(value, [&](std::string_view, const void* item) {
                out += std::exchange(separator, ", ");
                Print(type.element(), item, out);
            });
            break;
        }
        case Kind::Map:
            type.forEach(value, [&](std::string_view key, const void* item) {
                out += fmt::format("{{{}=", key);
                Print(type.element(), item, out);
                out += '}';
            });
            break;
        default: out += TextOf(WriteValue(type, value));
    }
}

}  // namespace

void ReadMessage(std::string_view text, const ValueType& type, void* value) {
    ReadValue(Json::Parse(text), type, value, {.quotedScalars = true});
}

std::string PrintValue(const ValueType& type, const void* value) {
    std::string out;
    Print(type, value, out);
    return out;
}

}  // namespace Tavrin
