/*
 * Turns a "rect" from content into anchors, pivot, size delta and anchored position. Everything is
 * read before the first setter runs, so a bad value throws and leaves the object as it was.
 * Without "at", the position starts from the one the object already has.
 */
#include "engine/scene/rect_reader.hpp"

#include "engine/scene/object.hpp"

#include <fmt/core.h>

namespace engine {
namespace {

struct RectFields {
    // Held as raw JSON, since a place may be a name, two numbers or four.
    Json anchor = "center";
    Json pivot = "center";
    std::optional<Vec2> at;
    Vec2 size;
    /// Left, top, right, bottom.
    Vec4 inset;
    RECORD(RectFields, anchor, pivot, at, size, inset)
};

struct NamedPlace {
    std::string_view name;
    Vec4 span;
};

// Spans run min x, min y, max x, max y, with y upwards, so "top" has a y of 1.
constexpr NamedPlace kPlaces[] = {
    {"center", {0.5, 0.5, 0.5, 0.5}}, {"top", {0.5, 1, 0.5, 1}},     {"bottom", {0.5, 0, 0.5, 0}},
    {"left", {0, 0.5, 0, 0.5}},       {"right", {1, 0.5, 1, 0.5}},   {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
    {"fill", {0, 0, 1, 1}},           {"fill-x", {0, 0.5, 1, 0.5}},  {"fill-y", {0.5, 0, 0.5, 1}},
    {"fill-top", {0, 1, 1, 1}},       {"fill-bottom", {0, 0, 1, 0}}, {"fill-left", {0, 0, 0, 1}},
    {"fill-right", {1, 0, 1, 1}},
};

Rect ReadPlace(const Json& json) {
    if (json.IsString()) {
        for (const auto& [name, span] : kPlaces) {
            if (name == json.AsString()) return {{span.x, span.y}, {span.z, span.w}};
        }
        throw JsonError(fmt::format("\"{}\" is no place in a rectangle", json.AsString()));
    }
    // Two numbers make a point: both corners coincide, so neither axis stretches.
    if (json.Items().size() == 2) return {FromJson<Vec2>(json), FromJson<Vec2>(json)};
    const auto span = FromJson<Vec4>(json);
    return {{span.x, span.y}, {span.z, span.w}};
}

}  // namespace

void ReadRect(const Json& json, Object& object) {
    RectFields rect;
    FromJson(json, rect, {.unknownKeys = ReadOptions::UnknownKeys::Refuse});
    const Rect anchors = ReadPlace(rect.anchor);
    // A span given as pivot, such as "fill", counts as its middle.
    const Vec2 pivot = ReadPlace(rect.pivot).Center();
    Vec2 position = rect.at.value_or(object.AnchoredPosition());

    // Along a stretched axis the inset decides, and "size" does not count.
    const Vec2 low(rect.inset.x, rect.inset.w);
    const Vec2 high(rect.inset.z, rect.inset.y);
    for (int axis = 0; axis < 2; ++axis) {
        if (anchors.Size()[axis] == 0) continue;
        rect.size[axis] = -(low[axis] + high[axis]);
        // Insets of 10 left and 30 right with a pivot of 0.5 give a size delta of -40 and a shift
        // of -10, which leaves exactly those gaps.
        position[axis] += glm::mix(low[axis], -high[axis], pivot[axis]);
    }

    object.SetAnchors(anchors.min, anchors.max);
    object.SetPivot(pivot);
    object.SetSizeDelta(rect.size);
    object.SetAnchoredPosition(position);
}

}  // namespace engine
