/*
 * Builds, for a type that a field can have, a table of functions that work on its value through a
 * `void*`. `ValueTypeOf<T>` makes the table at its first call from the `ValueTraits`
 * specialisation that matches T, and adds assignment where T allows it. Containers name their
 * element by its `ValueTypeOf` function, not by its table, so nested types are resolved one level
 * at a time, when a walker asks. The casts are unchecked: a pointer given to a table must point to
 * a value of exactly the type that it was made for.
 */
#pragma once

#include "engine/core/json.hpp"
#include "engine/core/type_info.hpp"

#include <optional>

namespace engine {

/// Specialise it to give a type its own JSON form:
///
///     static void Read(const Json& json, T& value, const ReadOptions& options);   // throws JsonError
///     static Json Write(const T& value);
///     static void Relink(T& value, Remap remap);   // only if the value refers to scene objects
template <class T>
struct Codec;

template <class T>
const ValueType& ValueTypeOf();

/// Specialise it to teach the walker another kind of container.
template <class T>
struct ValueTraits {
    static ValueType Make() {
        using enum ValueType::Kind;
        if constexpr (std::is_same_v<T, bool>) {
            return {.kind = Bool};
        } else if constexpr (std::is_same_v<T, int>) {
            return {.kind = Int};
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return {.kind = Int64};
        } else if constexpr (std::is_same_v<T, float>) {
            return {.kind = Float};
        } else if constexpr (std::is_same_v<T, double>) {
            return {.kind = Double};
        } else if constexpr (std::is_same_v<T, std::string>) {
            // Tested before enums and records, so a Codec wins over `ENUM_NAMES` or a record's
            // fields. The specialisation must be visible where this is instantiated, or the type
            // falls through to the branches below.
            return {.kind = String};
        } else if constexpr (requires { &Codec<T>::Read; }) {
            return MakeCustom();
        } else if constexpr (std::is_enum_v<T>) {
            // Holds enums to the storage of an int: one declared with `: std::uint8_t` does not
            // compile here.
            static_assert(sizeof(T) == sizeof(int));
            return {.kind = Enum, .members = EnumMembers(T{})};
        } else {
            static_assert(requires { T::Type(); }, "A field's type needs RECORD, ENUM_NAMES or a Codec");
            return {.kind = Record, .type = &T::Type};
        }
    }

private:
    static ValueType MakeCustom() {
        ValueType type;
        type.read = [](const Json& json, void* value, const ReadOptions& options) {
            Codec<T>::Read(json, *static_cast<T*>(value), options);
        };
        type.write = [](const void* value) -> Json { return Codec<T>::Write(*static_cast<const T*>(value)); };
        // A Codec without `Relink` leaves the member at its default.
        if constexpr (requires { &Codec<T>::Relink; }) {
            type.relink = [](void* value, Remap remap) { Codec<T>::Relink(*static_cast<T*>(value), remap); };
        }
        return type;
    }
};

template <class T>
struct ValueTraits<std::optional<T>> {
    using Optional = std::optional<T>;

    static ValueType Make() {
        ValueType type{.kind = ValueType::Kind::Optional, .element = &ValueTypeOf<T>};
        type.clear = [](void* value) { static_cast<Optional*>(value)->reset(); };
        // An optional that already holds a value is filled in place, so what the filler leaves
        // alone stays as it was. Only an empty one starts from `T()`.
        type.add = [](void* value, std::string_view, ValueType::Filler fill) {
            Optional& optional = *static_cast<Optional*>(value);
            fill(optional ? &*optional : &optional.emplace(T()));
        };
        type.forEach = [](const void* value, ValueType::Visitor visit) {
            if (const Optional& optional = *static_cast<const Optional*>(value)) visit({}, &*optional);
        };
        return type;
    }
};

template <class T>
struct ValueTraits<std::vector<T>> {
    using List = std::vector<T>;

    static ValueType Make() {
        ValueType type{.kind = ValueType::Kind::List, .element = &ValueTypeOf<T>};
        type.clear = [](void* value) { static_cast<List*>(value)->clear(); };
        // The item is filled before it is appended, so a filler that throws leaves the list
        // unchanged. A separate item also gives `std::vector<bool>`, whose elements have no
        // address, a real bool to fill.
        type.add = [](void* value, std::string_view, ValueType::Filler fill) {
            T item{};
            fill(&item);
            static_cast<List*>(value)->push_back(std::move(item));
        };
        type.forEach = [](const void* value, ValueType::Visitor visit) {
            for (const T& item : *static_cast<const List*>(value)) visit({}, &item);
        };
        return type;
    }
};

template <class Map>
    requires std::is_same_v<typename Map::key_type, std::string>
struct ValueTraits<Map> {
    static ValueType Make() {
        ValueType type{.kind = ValueType::Kind::Map, .element = &ValueTypeOf<typename Map::mapped_type>};
        type.clear = [](void* value) { static_cast<Map*>(value)->clear(); };
        // Unlike a list's item, this one is in the map before the filler runs. A repeated key
        // fills the same item again.
        type.add = [](void* value, std::string_view key, ValueType::Filler fill) {
            fill(&(*static_cast<Map*>(value))[std::string(key)]);
        };
        type.forEach = [](const void* value, ValueType::Visitor visit) {
            for (const auto& [key, item] : *static_cast<const Map*>(value)) visit(key, &item);
        };
        return type;
    }
};

template <class T>
struct ValueTraits<Handle<T>> {
    static ValueType Make() {
        ValueType type{.kind = ValueType::Kind::Reference, .type = &T::Type};
        type.target = [](const void* value) {
            return dynamic_cast<Reflected*>(static_cast<const Handle<T>*>(value)->Get());
        };
        // A target that is not a T casts to null, so the handle is then assigned null.
        type.setTarget = [](void* value, Reflected* target) {
            *static_cast<Handle<T>*>(value) = dynamic_cast<T*>(target);
        };
        return type;
    }
};

/// A field of type `Json` holds whatever the document has there.
template <>
struct Codec<Json> {
    static void Read(const Json& json, Json& value, const ReadOptions&) { value = json; }
    static Json Write(const Json& value) { return value; }
};

template <class T>
const ValueType& ValueTypeOf() {
    // Made once and then shared, so callers may keep the reference. Since an element's table is
    // not made here, a record that holds a list of its own type does not re-enter this
    // initialiser.
    static const ValueType type = [] {
        ValueType made = ValueTraits<T>::Make();
        if constexpr (std::is_copy_assignable_v<T>) {
            made.assign = [](void* value, const void* from) { *static_cast<T*>(value) = *static_cast<const T*>(from); };
        }
        return made;
    }();
    return type;
}

}  // namespace engine
