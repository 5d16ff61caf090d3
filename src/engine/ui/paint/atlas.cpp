/*
 * Packs pictures into one square sheet. The skyline lists, from left to right and without gaps,
 * how high each stretch of the sheet is filled. `Add` finds a place on it, raises it there, queues
 * the texels for `TakeUploads` and records the region for `Find`. Room is never given back singly;
 * `Clear` empties the whole sheet.
 */
#include "engine/ui/paint/atlas.hpp"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Transparent texels around each picture, so that filtering never reaches a neighbour.
constexpr int kMargin = 1;

Bitmap WithMargin(const Bitmap& bitmap) {
    Bitmap framed(bitmap.width + 2 * kMargin, bitmap.height + 2 * kMargin);
    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(&bitmap.At(0, y), bitmap.width, &framed.At(kMargin, y + kMargin));
    }
    return framed;
}

}  // namespace

std::size_t Atlas::KeyHash::operator()(const AtlasKey& key) const {
    constexpr std::size_t kPrime = 0x100000001B3;
    auto hash = static_cast<std::size_t>(key.kind);
    // Goes through 32 unsigned bits so that a negative value is not sign-extended.
    for (const std::int32_t value : key.values) hash = (hash ^ static_cast<std::uint32_t>(value)) * kPrime;
    return hash;
}

const AtlasRegion* Atlas::Find(const AtlasKey& key) const {
    const auto found = _regions.find(key);
    return found == _regions.end() ? nullptr : &found->second;
}

// Null means that there is no room. An empty bitmap instead gets an empty region, which takes no
// room and which `Find` returns from then on.
const AtlasRegion* Atlas::Add(const AtlasKey& key, const Bitmap& bitmap) {
    if (bitmap.texels.empty()) return &(_regions[key] = {});

    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    const auto place = PlaceFor(width, height);
    if (!place) return nullptr;

    const auto [x, y] = *place;
    Cover(x, width, y + height);
    _uploads.push_back({x, y, WithMargin(bitmap)});
    // The region leaves out the margin: a 10 by 8 bitmap placed at (20, 0) takes up 12 by 10, and
    // its region starts at (21, 1).
    return &(_regions[key] = {x + kMargin, y + kMargin, bitmap.width, bitmap.height, bitmap.left, bitmap.bottom});
}

// Tries the left end of each segment and takes the lowest place, the leftmost among equals. With
// heights of 20 over 0 to 30 and 5 over 30 to 100, a picture 40 wide goes to x = 30, y = 5.
std::optional<std::array<int, 2>> Atlas::PlaceFor(int width, int height) const {
    std::optional<std::array<int, 2>> best;
    for (auto first = _skyline.begin(); first != _skyline.end() && first->x + width <= _size; ++first) {
        // The picture rests on the highest segment under it.
        int y = 0;
        for (auto under = first; under != _skyline.end() && under->x < first->x + width; ++under) {
            y = std::max(y, under->y);
        }
        if (y + height <= _size && (!best || y < (*best)[1])) best = {first->x, y};
    }
    return best;
}

// Rebuilds the skyline with the new stretch in it, trimming what it overlaps on either side.
// Covering 30 to 70 up to 15 in a skyline of 20 over 0 to 30 and 5 over 30 to 100 leaves 20, 15
// and 5, with steps at 30 and 70. Any gap beneath the new stretch is lost.
void Atlas::Cover(int x, int width, int y) {
    const int end = x + width;
    std::vector<Segment> skyline;
    skyline.reserve(_skyline.size() + 2);
    // Drops the empty pieces that trimming yields and joins neighbours of equal height, which
    // keeps the list short.
    const auto add = [&](Segment segment) {
        if (segment.width <= 0) return;
        if (!skyline.empty() && skyline.back().y == segment.y) {
            skyline.back().width += segment.width;
        } else {
            skyline.push_back(segment);
        }
    };
    // The new stretch may lie over several segments but must be added once.
    bool covered = false;
    for (const Segment& segment : _skyline) {
        const int segmentEnd = segment.x + segment.width;
        add({segment.x, std::min(segmentEnd, x) - segment.x, segment.y});
        if (!covered && segmentEnd > x) {
            add({x, width, y});
            covered = true;
        }
        const int from = std::max(segment.x, end);
        add({from, segmentEnd - from, segment.y});
    }
    _skyline = std::move(skyline);
}

int Atlas::UsedRows() const {
    int rows = 0;
    for (const Segment& segment : _skyline) rows = std::max(rows, segment.y);
    return rows;
}

// Each area reaches from row 0 to the skyline, so it includes gaps buried under pictures.
std::vector<Atlas::Area> Atlas::UsedAreas() const {
    std::vector<Area> areas;
    for (const Segment& segment : _skyline) {
        if (segment.y > 0) areas.push_back({segment.x, 0, segment.width, segment.y});
    }
    return areas;
}

// Pointers from `Find` and `Add` are invalid after this. Waiting uploads go too, as their places
// no longer hold.
void Atlas::Clear(int size) {
    _size = size;
    _skyline = {{0, size, 0}};
    _regions.clear();
    _uploads.clear();
}

// Leaves the queue empty, so each upload is handed out once.
std::vector<Atlas::Upload> Atlas::TakeUploads() { return std::exchange(_uploads, {}); }

}  // namespace engine
