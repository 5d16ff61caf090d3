#pragma once

#include "engine/core/value_type.hpp"

#include <functional>

// The one walker over the field tables: JSON in, JSON out, and copying.

namespace engine {

struct ReadOptions {
    enum class UnknownKeys { Ignore, Refuse };

    UnknownKeys unknownKeys = UnknownKeys::Ignore;
    /// Also takes numbers and booleans from inside quotes. A 64-bit integer always may be.
    bool quotedScalars = false;
    /// If set, a member of a record that cannot be read is reported here and keeps its value, and reading goes on.
    std::function<void(const std::string& problem)> onProblem;
    /// Finds the object that a reference names, or throws `JsonError`. Without it no reference can be read.
    std::function<Reflected*(std::string_view path, const TypeInfo& type)> resolve;
};

/// Fills a value in place, so an absent member keeps what it had. Null empties a text, a container or a
/// reference and leaves anything else. Throws `JsonError`, naming the member.
void ReadValue(const Json& json, const ValueType& type, void* value, const ReadOptions& options = {});
void ReadFields(const Json& json, Instance instance, const ReadOptions& options = {});

/// Members come in order of declaration; an empty optional is left out; a reference is written as its path.
Json WriteValue(const ValueType& type, const void* value);
Json WriteFields(Instance instance);
/// Like `WriteFields`, with the state and injected fields too.
Json Inspect(Instance instance);

/// Copies the data fields between two objects of one type, passing every reference through `remap`.
void CopyFields(Instance from, Instance to, Remap remap);

template <class T>
void FromJson(const Json& json, T& value, const ReadOptions& options = {}) {
    if constexpr (std::derived_from<T, Reflected>) {
        ReadFields(json, value.Reflect(), options);
    } else {
        ReadValue(json, ValueTypeOf<T>(), &value, options);
    }
}

template <class T>
T FromJson(const Json& json) {
    T value{};
    FromJson(json, value);
    return value;
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::derived_from<T, Reflected>) {
        return WriteFields(const_cast<T&>(value).Reflect());
    } else {
        return WriteValue(ValueTypeOf<T>(), &value);
    }
}

/// The member's name, or its number if it has none.
std::string EnumName(std::span<const EnumMember> members, int value);

template <class E>
    requires std::is_enum_v<E>
std::string EnumName(E value) {
    return EnumName(EnumMembers(value), static_cast<int>(value));
}

}  // namespace engine
