#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/ui/paint/bitmap.hpp"

namespace engine {

/// Names a picture by everything that went into rasterising it.
struct AtlasKey {
    enum class Kind : std::uint8_t { Solid, Glyph, Sprite, Particle, PlateFrame, PlateFace, PlateGloss };

    Kind kind = Kind::Solid;
    std::array<std::int32_t, 5> values{};

    bool operator==(const AtlasKey&) const = default;
};

/// A picture's place in the atlas, in texels. `left` and `bottom` are those of its bitmap.
struct AtlasRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int bottom = 0;
};

/// Packs every glyph, sprite and plate into the one texture that lets a whole screen be one draw.
///
/// Each picture goes where its foot stays highest, on the skyline of those placed before, so that small ones
/// fill the width beside a large one. It only does the book-keeping: whoever owns the texture copies
/// `TakeUploads` into it. Nothing is evicted singly. When it is full the painter draws what it has and clears
/// it, which ends the life of every region.
class Atlas {
public:
    /// A bitmap with its transparent margin, and the texel where its corner goes.
    struct Upload {
        int x = 0;
        int y = 0;
        Bitmap bitmap;
    };

    explicit Atlas(int size) { Clear(size); }

    int Size() const { return _size; }
    /// A rectangle of texels that holds pictures.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// The rows from the top down to the foot of the lowest picture: none lies below them.
    int UsedRows() const;
    /// Every texel of a living picture lies in one of these, which do not overlap.
    std::vector<Area> UsedAreas() const;

    const AtlasRegion* Find(const AtlasKey& key) const;
    /// Null when there is no room.
    const AtlasRegion* Add(const AtlasKey& key, const Bitmap& bitmap);
    /// Forgets every picture and goes on as a square of the given side.
    void Clear(int size);

    std::vector<Upload> TakeUploads();

private:
    /// A stretch of columns whose first free row is `y`. Together they cover the width, left to right.
    struct Segment {
        int x = 0;
        int width = 0;
        int y = 0;
    };

    struct KeyHash {
        std::size_t operator()(const AtlasKey& key) const;
    };

    /// The corner of the lowest place that has room, or none.
    std::optional<std::array<int, 2>> PlaceFor(int width, int height) const;
    void Cover(int x, int width, int y);

    int _size;
    std::vector<Segment> _skyline;
    std::unordered_map<AtlasKey, AtlasRegion, KeyHash> _regions;
    std::vector<Upload> _uploads;
};

}  // namespace engine
