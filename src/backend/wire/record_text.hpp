#pragma once

#include "engine/core/value_type.hpp"

#include <string>
#include <string_view>

// Records from and as text. For the JSON of a record, use `engine::ToJson`.

namespace Tavrin {

/// Reads the JSON of a server's message into a value. Unknown members are skipped, numbers and booleans may be
/// quoted, and the text "null" changes nothing. Safe on any input; throws `engine::JsonError`.
void ReadMessage(std::string_view text, const engine::ValueType& type, void* value);

template <class Record>
Record ReadMessage(std::string_view text) {
    Record record{};
    ReadMessage(text, engine::ValueTypeOf<Record>(), &record);
    return record;
}

/// The printed form: "Name: value, " for each field, lists as "[a, b]" and maps as "[{k=v}{k=v}]". Nothing
/// separates a map from the next field; the publisher's other tools print it so.
std::string PrintValue(const engine::ValueType& type, const void* value);

}  // namespace Tavrin
