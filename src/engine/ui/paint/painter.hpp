#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/paint/atlas.hpp"
#include "engine/ui/paint/painted_pieces.hpp"
#include "engine/ui/paint/placement.hpp"

namespace engine {

struct Preview;

struct PaintVertex {
    /// In clip space, so that a canvas in the world gets its perspective without a draw of its own.
    Vec4 position{0};
    Vec2 uv{0};
    Texel color;
};

/// Where the painter's batches go.
class PaintDevice {
public:
    virtual ~PaintDevice() = default;

    /// Takes the atlas's pending uploads first.
    virtual void Draw(const std::vector<PaintVertex>& vertices, std::span<const std::uint32_t> indices,
                      Atlas& atlas) = 0;
    virtual void Blur(float radius) = 0;
    virtual void DrawPreview(const Preview& preview, const std::optional<Rect>& pixelClip) = 0;
};

/// A point of a shape in a graphic's own space, with the atlas texel that it shows.
struct PaintCorner {
    Vec2 position{0};
    Vec2 texel{0};
    Color color;
};

/// Keeps the side of a line where `dot(normal, point) >= offset`.
struct HalfPlane {
    Vec2 normal{0};
    float offset = 0;
};

/// Colours at the bottom and at the top of a shape.
struct Shading {
    Shading(Color flat) : bottom(flat), top(flat) {}  // NOLINT(google-explicit-constructor)
    Shading(Color below, Color above) : bottom(below), top(above) {}

    Color bottom;
    Color top;
};

/// The edges of a nine-sliced picture that keep their size.
struct Slices {
    /// In texels.
    Vec2 leftBottom{0};
    Vec2 rightTop{0};
    /// Of those edges.
    float unitsPerTexel = 1;
    /// The middle is transparent and need not be drawn.
    bool hollow = false;
};

/// Where a shape of flat colour reads the atlas, once the atlas holds its white texels: such a shape needs no texture.
std::optional<Vec2> FlatColourUv(const Atlas& atlas);

/// Turns graphics into triangles that all use one texture and one shader.
///
/// Transforms, masks and fills are applied here, on the processor, so that none of them ends a batch.
class Painter {
public:
    static constexpr int kAtlasSize = 2048;

    explicit Painter(PaintDevice& device, int atlasSize = kAtlasSize);

    void BeginFrame(Vec2 targetPixels);
    /// `scale` is the screen units to a unit of an unscaled graphic.
    void BeginCanvas(const Mat4& canvasToClip, float scale);
    /// What follows is painted for this owner, such as a graphic.
    void BeginItem(const void* owner) { _owner = owner; }
    /// What each owner painted since the frame began, in order.
    std::vector<PaintedPiece> TakePieces() { return std::move(_pieces); }
    /// How often the atlas has been cleared, which moves every picture.
    int AtlasClears() const { return _atlasClears; }
    /// Sets the space of the calls that follow. False when nothing in it can be seen.
    bool Place(const Placement& placement);
    /// Sends what has been painted to the device.
    void Flush();

    /// Pixels to a unit to rasterise for: exact for a graphic at rest, and in coarse steps while it is scaled, so
    /// that a tween does not fill the atlas.
    float Density() const { return _density; }
    /// The nearest point on a pixel's corner for a graphic at rest; otherwise the point itself.
    Vec2 Snap(Vec2 point) const;
    /// Moves the rectangle onto whole pixels, with a size that does not depend on where it is.
    Rect Snap(const Rect& rect) const;
    /// False when the rectangle is wholly masked or off the screen.
    bool Sees(const Rect& rect) const;

    /// The picture's place in the atlas, valid until the next call for a picture or a flat colour.
    template <class Rasterize>
    AtlasRegion Picture(const AtlasKey& key, Rasterize rasterize) {
        const AtlasRegion* known = _atlas.Find(key);
        return known ? *known : Store(key, rasterize());
    }
    /// The texel for shapes of flat colour, valid as long as a picture's place.
    Vec2 WhiteTexel();

    /// Trims the shapes that follow, until the next call or placement.
    void Cut(std::span<const HalfPlane> cuts) { _cuts.assign(cuts.begin(), cuts.end()); }

    void Fill(const Rect& rect, const Shading& shading);
    void Draw(const Rect& rect, const AtlasRegion& picture, const Shading& shading, const Slices& slices = {});
    /// The corners go round a convex shape.
    void Polygon(std::span<const PaintCorner> corners);

    /// These two end the batch.
    void Blur(float radius);
    void DrawPreview(const Rect& rect, Preview preview);

private:
    AtlasRegion Store(const AtlasKey& key, const Bitmap& bitmap);
    void Emit(std::span<const PaintCorner> corners);
    /// Ends the piece being painted, with what the device is about to do.
    void AddPiece(std::uint64_t look, const Rect& pixels, bool blurs);
    Vec2 ToPixels(const Mat4& toClip, Vec2 point) const;

    PaintDevice& _device;
    Atlas _atlas;
    int _largestAtlas;
    std::optional<int> _framesSinceAtlasFilled;
    std::vector<PaintVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    const void* _owner = nullptr;
    std::vector<PaintedPiece> _pieces;
    int _calls = 0;  // to the device in this frame
    int _atlasClears = 0;

    Vec2 _targetPixels{1};
    Mat4 _canvasToClip{1};
    float _restingDensity = 1;

    Placement _placement;
    Mat4 _toClip{1};
    float _density = 1;
    bool _atRest = false;
    Vec2 _originPixel{0};
    Vec2 _pixelsPerUnit{1};
    std::vector<HalfPlane> _maskEdges;
    std::vector<HalfPlane> _cuts;
    std::vector<PaintCorner> _trimmed;
    std::vector<PaintCorner> _trimming;
};

}  // namespace engine
