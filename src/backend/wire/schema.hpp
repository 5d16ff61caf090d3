#pragma once

#include "backend/wire/fields.hpp"
#include "backend/wire/record_text.hpp"
#include "engine/core/reflect.hpp"

// How the server's records are declared. One entry gives both a member and its row in the field table:
//
//     ENUMERATION(GiftType, SUPPORT, WEB_STORE);
//     MESSAGE(Gift, (String, id), (Map<Int32>, items), (GiftType, type));
//
// A record is a plain aggregate, `Gift{.id = "g1"}`. Members are spelt as their JSON names and written in this
// order; a name that C++ reserves takes a trailing underscore. Enumerators count from 0.
//
// `Type` and `ToString` are templates only so that a table is compiled where its record is read, written or
// printed, and not in every file that includes its family.

#define MESSAGE(Name, ...)                                                                              \
    struct Name {                                                                                       \
        ENGINE_FOR_EACH(SCHEMA_MEMBER, __VA_ARGS__)                                                     \
                                                                                                        \
        template <class Self = Name>                                                                    \
        static const ::engine::TypeInfo& Type() {                                                       \
            static const ::engine::TypeInfo table(#Name, {ENGINE_FOR_EACH(SCHEMA_FIELD, __VA_ARGS__)}); \
            return table;                                                                               \
        }                                                                                               \
        /* Shows every field, passwords and tokens too: never for the log. */                           \
        template <class Self = Name>                                                                    \
        std::string ToString() const {                                                                  \
            return ::Tavrin::PrintValue(::engine::ValueTypeOf<Self>(), this);                           \
        }                                                                                               \
    };                                                                                                  \
    SCHEMA_DECLARED(Name)

#define ENUMERATION(Name, ...)       \
    enum class Name { __VA_ARGS__ }; \
    ENUM_NAMES(Name, __VA_ARGS__)    \
    static_assert(true)

/// A file that wants to visit every record redefines this before it includes the families.
#define SCHEMA_DECLARED(Name) static_assert(true)

#define SCHEMA_MEMBER(entry) SCHEMA_MEMBER_OF entry
#define SCHEMA_MEMBER_OF(Kind, name) Kind name{};
#define SCHEMA_FIELD(entry) SCHEMA_FIELD_OF entry
#define SCHEMA_FIELD_OF(Kind, name)                                                                                \
    ::engine::Field{::Tavrin::JsonName(#name), offsetof(Self, name), &::engine::ValueTypeOf<decltype(Self::name)>, \
                    ::engine::Field::Role::Data},

namespace Tavrin {

consteval std::string_view JsonName(std::string_view member) {
    return member.ends_with('_') ? member.substr(0, member.size() - 1) : member;
}

}  // namespace Tavrin
