#include "engine/ui/paint/atlas.hpp"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Transparent texels around each picture, so that filtering never reaches a neighbour.
constexpr int kMargin = 1;
/// Shelf heights are multiples of this, so that glyphs of about one size share a shelf.
constexpr int kShelfStep = 8;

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
    for (const std::int32_t value : key.values) hash = (hash ^ static_cast<std::uint32_t>(value)) * kPrime;
    return hash;
}

const AtlasRegion* Atlas::Find(const AtlasKey& key) const {
    const auto found = _regions.find(key);
    return found == _regions.end() ? nullptr : &found->second;
}

const AtlasRegion* Atlas::Add(const AtlasKey& key, const Bitmap& bitmap) {
    if (bitmap.texels.empty()) return &(_regions[key] = {});

    const int width = bitmap.width + 2 * kMargin;
    Shelf* shelf = ShelfFor(width, bitmap.height + 2 * kMargin);
    if (!shelf) return nullptr;

    const int x = std::exchange(shelf->used, shelf->used + width);
    _uploads.push_back({x, shelf->y, WithMargin(bitmap)});
    return &(
        _regions[key] = {x + kMargin, shelf->y + kMargin, bitmap.width, bitmap.height, bitmap.left, bitmap.bottom});
}

Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
    const int wanted = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    Shelf* lowest = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = shelf.height >= wanted && shelf.used + width <= _size;
        if (fits && (!lowest || shelf.height < lowest->height)) lowest = &shelf;
    }
    const bool snug = lowest && lowest->height <= wanted + wanted / 2;
    const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    if (snug || top + wanted > _size || width > _size) return lowest;
    return &_shelves.emplace_back(Shelf{top, wanted, 0});
}

std::vector<Atlas::Area> Atlas::UsedAreas() const {
    std::vector<Area> areas;
    for (const Shelf& shelf : _shelves) {
        if (shelf.used > 0) areas.push_back({0, shelf.y, shelf.used, shelf.height});
    }
    return areas;
}

void Atlas::Clear(int size) {
    _size = size;
    _shelves.clear();
    _regions.clear();
    _uploads.clear();
}

std::vector<Atlas::Upload> Atlas::TakeUploads() { return std::exchange(_uploads, {}); }

}  // namespace engine
