#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/core/value_type.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The kinds of field that the server's records are made of. What is absent is left out of the JSON.

namespace Tavrin {

using Int32 = std::int32_t;
using Int64 = std::int64_t;

template <class T>
using Optional = std::optional<T>;
using String = Optional<std::string>;

/// A collection that can be absent, empty or filled. It starts empty. An absent one can be walked like an empty
/// one, so a null in a reply needs no care; adding to it makes it present.
template <class Items>
class Collection : public Items {
public:
    using Items::Items;
    Collection() = default;
    Collection(Items items) : Items(std::move(items)) {}
    Collection(std::nullopt_t) : _absent(true) {}

    bool IsAbsent() const { return _absent && this->empty(); }

private:
    friend struct engine::ValueTraits<Collection>;

    bool _absent = false;
};

/// A map whose keys travel as decimal text.
template <class T>
struct NumberedMap : std::map<Int32, T> {
    using std::map<Int32, T>::map;
};

template <class T>
using List = Collection<std::vector<T>>;
/// From text, in order of insertion.
template <class T>
using Map = Collection<engine::OrderedMap<T>>;
template <class T>
using IntMap = Collection<NumberedMap<T>>;

/// Collections of records in which a single entry can be null.
template <class T>
using RecordList = List<Optional<T>>;
template <class T>
using RecordMap = Map<Optional<T>>;

}  // namespace Tavrin

namespace TavrinHttp {

using Tavrin::Int32;
using Tavrin::Int64;
using Tavrin::IntMap;
using Tavrin::List;
using Tavrin::Map;
using Tavrin::Optional;
using Tavrin::String;

}  // namespace TavrinHttp

/// To the walker a collection is an optional that holds the plain container.
template <class Items>
struct engine::ValueTraits<Tavrin::Collection<Items>> {
    using Collection = Tavrin::Collection<Items>;

    static ValueType Make() {
        ValueType type{.kind = ValueType::Kind::Optional, .element = &ValueTypeOf<Items>};
        type.clear = [](void* value) { *static_cast<Collection*>(value) = Collection(std::nullopt); };
        type.add = [](void* value, std::string_view, ValueType::Filler fill) {
            Collection& collection = *static_cast<Collection*>(value);
            collection._absent = false;
            fill(static_cast<Items*>(&collection));
        };
        type.forEach = [](const void* value, ValueType::Visitor visit) {
            const Collection& collection = *static_cast<const Collection*>(value);
            if (!collection.IsAbsent()) visit({}, static_cast<const Items*>(&collection));
        };
        return type;
    }
};

template <class T>
struct engine::ValueTraits<Tavrin::NumberedMap<T>> {
    using Map = Tavrin::NumberedMap<T>;

    static ValueType Make() {
        ValueType type{.kind = ValueType::Kind::Map, .element = &ValueTypeOf<T>};
        type.clear = [](void* value) { static_cast<Map*>(value)->clear(); };
        type.add = [](void* value, std::string_view key, ValueType::Filler fill) {
            fill(&(*static_cast<Map*>(value))[Json::Parse(key).AsInt()]);
        };
        type.forEach = [](const void* value, ValueType::Visitor visit) {
            for (const auto& [key, item] : *static_cast<const Map*>(value)) visit(std::to_string(key), &item);
        };
        return type;
    }
};
