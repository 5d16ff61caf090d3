/*
 * Reads curves from JSON, writes them back and evaluates them at a time. Reading turns each value
 * into four channels and refuses keys out of order, which the binary search in At relies on.
 */
#include "engine/motion/curve.hpp"

#include "engine/motion/channels.hpp"

#include <algorithm>

namespace engine {
namespace {

Curve::Key ReadKey(const Json& json) {
    const Json::Array& parts = json.Items();
    if (parts.size() != 2 && parts.size() != 3) throw JsonError("a key is [time, value] or [time, value, ease]");
    Curve::Key key{parts[0].AsFloat(), ReadChannels(parts[1])};
    // A flag has nothing between off and on, so it jumps at its key unless an ease is given.
    if (parts[1].IsBool()) key.ease = Ease::Step;
    if (parts.size() == 3) key.ease = FromJson<Ease>(parts[2]);
    return key;
}

}  // namespace

Vec4 Curve::At(float time) const {
    if (keys.empty()) return Vec4(0);
    // The first key strictly later than the time, so the division below is never by zero, and of
    // two keys at one time the later listed wins.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.value;
    return Lerp(previous.value, next->value,
                Evaluate(next->ease, (time - previous.time) / (next->time - previous.time)));
}

Vec4 ReadChannels(const Json& json) {
    if (json.IsBool()) return Vec4(json.AsBool() ? 1.0F : 0.0F);
    if (json.IsNumber()) return Vec4(json.AsFloat());
    if (json.IsString()) return ToChannels(Color::Parse(json.AsString()));
    if (json.Items().empty() || json.Items().size() > 4) throw JsonError("expected one to four numbers");
    // Channels that the list leaves out keep these values: [0.2, 0.4] becomes 0.2, 0.4, 0, 1,
    // which is opaque as a colour.
    Vec4 value(0, 0, 0, 1);
    int channel = 0;
    for (const Json& item : json.Items()) value[channel++] = item.AsFloat();
    return value;
}

void Codec<Curve>::Read(const Json& json, Curve& curve, const ReadOptions&) {
    // [1, 2] is one constant, [[0, 1], [2, 5]] is two keys, and [] is a curve without keys.
    const bool hasKeys = json.IsArray() && (json.Items().empty() || json.Items().front().IsArray());
    curve.keys.clear();
    if (!hasKeys) {
        curve.keys.push_back({0, ReadChannels(json)});
        return;
    }
    for (const Json& item : json.Items()) curve.keys.push_back(ReadKey(item));
    if (!std::ranges::is_sorted(curve.keys, {}, &Curve::Key::time)) throw JsonError("the keys are out of order");
}

Json Codec<Curve>::Write(const Curve& curve) {
    Json::Array keys;
    for (const Curve::Key& key : curve.keys)
        keys.emplace_back(Json::Array{key.time, ToJson(key.value), ToJson(key.ease)});
    return keys;
}

}  // namespace engine
