#pragma once

#include "backend/wire/record_text.hpp"

namespace Tavrin {

/// JSON that sets every field of a type. A text is its field's name and a number that name's length, so a value
/// that lands in the wrong place shows. A list has one item, and a map the one key "1".
engine::Json SampleJson(const engine::ValueType& type, std::string_view name = {});

template <class Record>
Record Sample() {
    return ReadMessage<Record>(SampleJson(engine::ValueTypeOf<Record>()).Dump());
}

/// A session token with these claims.
std::string TokenWith(std::string_view claims);

}  // namespace Tavrin
