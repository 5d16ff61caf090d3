#pragma once

#include "engine/platform/window.hpp"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

namespace engine {

// Rectangles of a target's pixels, as a viewport gives them. An empty one has no width or no height.

inline bool IsEmpty(const Viewport& area) { return area.width <= 0 || area.height <= 0; }

inline bool operator==(const Viewport& a, const Viewport& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// The smallest rectangle that holds both; an empty one adds nothing.
inline Viewport Covering(const Viewport& a, const Viewport& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

// What the two share, empty when nothing.
inline Viewport Overlap(const Viewport& a, const Viewport& b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    return {x, y, std::max(std::min(a.x + a.width, b.x + b.width) - x, 0),
            std::max(std::min(a.y + a.height, b.y + b.height) - y, 0)};
}

inline std::int64_t AreaOf(const Viewport& area) { return IsEmpty(area) ? 0 : std::int64_t{area.width} * area.height; }

// Adds a rectangle to a set of them that do not overlap, merging it with those that it overlaps or nearly touches,
// since drawing the few pixels between costs less than another pass.
inline void AddArea(std::vector<Viewport>& areas, Viewport area) {
    constexpr int kNear = 8;
    if (IsEmpty(area)) return;
    for (auto other = areas.begin(); other != areas.end();) {
        const Viewport near{other->x - kNear, other->y - kNear, other->width + 2 * kNear, other->height + 2 * kNear};
        if (IsEmpty(Overlap(near, area))) {
            ++other;
            continue;
        }
        area = Covering(area, *other);
        areas.erase(other);
        other = areas.begin();
    }
    areas.push_back(area);
}

// Merges the rectangles, those that waste fewest pixels first, until there are no more than `most`.
inline void LimitAreas(std::vector<Viewport>& areas, std::size_t most) {
    while (areas.size() > most) {
        std::size_t first = 0;
        std::size_t second = 1;
        std::int64_t waste = -1;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const std::int64_t more = AreaOf(Covering(areas[i], areas[j])) - AreaOf(areas[i]) - AreaOf(areas[j]);
                if (waste < 0 || more < waste) std::tie(first, second, waste) = std::tuple(i, j, more);
            }
        }
        const Viewport merged = Covering(areas[first], areas[second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(first));
        AddArea(areas, merged);
    }
}

}  // namespace engine
