/*
 * Turns rectangles and atlas pictures into one growing batch of clipped, coloured triangles, and
 * hands it to the paint device at a flush, which a blur, a preview or a full atlas brings about.
 * BeginFrame sets the target's size, BeginCanvas the projection and Place the graphic's transform
 * and mask, in that order, as each reads what the one before has set. Fill and Draw then build
 * polygons in the graphic's own units, which Polygon trims and Emit projects. Beside the triangles
 * it keeps pieces, each with a digest and pixel bounds, by which two frames can be compared.
 */
#include "engine/ui/paint/painter.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/platform/input.hpp"
#include "engine/render/renderer.hpp"

namespace engine {
namespace {

/// Pixels to a unit below which a graphic has been scaled away.
constexpr float kVanishingDensity = 1e-4F;

/// The scale to rasterise for. A bitmap looks right from half its size to a little over it.
float SteppedScale(float scale) {
    constexpr float kMostStretch = 1.22F;
    if (scale <= 0.25F) return 0.25F;
    if (scale <= 0.5F) return 0.5F;
    if (scale <= kMostStretch) return 1;
    // Larger scales go up in steps of the square root of two: 1.3 gives 1.41 and 1.5 gives 2. A
    // graphic that grows smoothly thus passes through few distinct densities.
    return std::exp2(std::ceil(2 * std::log2(scale)) / 2);
}

/// Drains the colour but keeps white and ink as they are, so that a greyed button's text still reads.
Color Greyed(Color color) {
    constexpr Color kCoolGrey{0.94F, 0.99F, 1.1F};
    const float brightest = std::max({color.r, color.g, color.b});
    const float darkest = std::min({color.r, color.g, color.b});
    const float grey = (brightest + darkest) / 2;
    // White and black have no spread between channels and stay as they are. From a spread of a
    // third upwards the colour is wholly grey: 0.9, 0.6, 0.3 becomes 0.6 times the cool grey.
    return Lerp(color, (kCoolGrey * grey).WithAlpha(color.a), Clamp01(3 * (brightest - darkest)));
}

Texel Premultiplied(Color color, const Placement& placement) {
    if (placement.greyed) color = Greyed(color);
    const float alpha = Clamp01(color.a * placement.alpha);
    const auto byte = [&](float channel) { return ToByte(channel * alpha); };
    // The device keeps one minus this alpha of what lies beneath. Zero therefore leaves the
    // background whole and adds the colour to it.
    return {byte(color.r), byte(color.g), byte(color.b), byte(placement.additive ? 0 : 1)};
}

// Zero on the line and positive on the side that is kept. It is a true distance just when the
// normal has length one, which a scaled graphic's mask edges do not have.
float Inside(const HalfPlane& plane, Vec2 point) { return glm::dot(plane.normal, point) - plane.offset; }

// Walks the outline once, keeping the corners inside and adding one where an edge crosses the
// line. The output is cleared first, so it must not be the storage that the corners are read from.
void Trim(std::span<const PaintCorner> corners, const HalfPlane& plane, std::vector<PaintCorner>& kept) {
    kept.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const PaintCorner& from = corners[i];
        const PaintCorner& to = corners[(i + 1) % corners.size()];
        const float fromDepth = Inside(plane, from.position);
        const float toDepth = Inside(plane, to.position);
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        // The two depths differ in sign here, so the divisor is not zero. Depths of 3 and -1 put
        // the new corner three quarters of the way along.
        const float t = fromDepth / (fromDepth - toDepth);
        kept.push_back({glm::mix(from.position, to.position, t), glm::mix(from.texel, to.texel, t),
                        Lerp(from.color, to.color, t)});
    }
}

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
}

/// The four lines that bound a picture's three slices along one axis.
struct SliceLines {
    std::array<float, 4> position{};
    std::array<float, 4> texel{};
};

SliceLines SliceAxis(int axis, const Rect& rect, const AtlasRegion& picture, const Slices& slices) {
    const auto start = static_cast<float>(axis == 0 ? picture.x : picture.y);
    const auto texels = static_cast<float>(axis == 0 ? picture.width : picture.height);
    const float low = slices.leftBottom[axis];
    const float high = slices.rightTop[axis];
    const float length = rect.max[axis] - rect.min[axis];
    const bool sliced = low + high > 0;
    // Borders keep their natural size until the rectangle is too short for both, then shrink
    // together. With 10 texels at each end, one unit to a texel and a length of 12, the scale is
    // 0.6 and each border takes 6, leaving no middle.
    const float scale = sliced ? std::min(slices.unitsPerTexel, length / (low + high)) : length / texels;

    // Half a texel of the transparent margin goes with it, which smooths the edges of a turned picture.
    constexpr float kRim = 0.5F;
    const float rim = kRim * scale;
    SliceLines lines{
        {rect.min[axis] - rim, rect.min[axis] + low * scale, rect.max[axis] - high * scale, rect.max[axis] + rim},
        {start - kRim, start + low, start + texels - high, start + texels + kRim}};
    // Without borders the outer slices collapse to no width, so that Draw skips them and the
    // middle one spans the whole picture with its rim.
    if (!sliced) {
        lines.position = {lines.position[0], lines.position[0], lines.position[3], lines.position[3]};
        lines.texel = {lines.texel[0], lines.texel[0], lines.texel[3], lines.texel[3]};
    }
    return lines;
}

std::uint64_t DigestOf(std::span<const float> numbers, std::uint64_t digest) {
    for (const float number : numbers) digest = Digest(digest, std::bit_cast<std::uint32_t>(number));
    return digest;
}

std::uint64_t DigestOf(const PaintVertex& vertex, std::uint64_t digest) {
    digest = DigestOf(std::array{vertex.position.x, vertex.position.y, vertex.position.z, vertex.position.w,
                                 vertex.uv.x, vertex.uv.y},
                      digest);
    return Digest(digest, std::bit_cast<std::uint32_t>(vertex.color));
}

// A preview is laid on whole pixels, so one that moves by less than rounds to another looks as it did.
std::uint64_t DigestOf(const Preview& preview, const Viewport& laid, const std::optional<Rect>& clip) {
    // A missing clip still folds in four numbers, so the digest has the same layout with and
    // without one.
    const Rect cut = clip.value_or(Rect{Vec2(-1), Vec2(-1)});
    const auto subject = reinterpret_cast<std::uintptr_t>(preview.subject);
    std::uint64_t digest =
        Digest(Digest(kEmptyDigest, static_cast<std::uint32_t>(subject)), static_cast<std::uint32_t>(subject >> 32U));
    for (const int whole : {laid.x, laid.y, laid.width, laid.height}) {
        digest = Digest(digest, static_cast<std::uint32_t>(whole));
    }
    return DigestOf(
        std::array{preview.yaw, preview.pitch, preview.zoom, preview.turning ? 1.0F : 0.0F, preview.tint.r,
                   preview.tint.g, preview.tint.b, preview.tint.a, cut.min.x, cut.min.y, cut.max.x, cut.max.y},
        digest);
}

/// A shape of flat colour reads the middle of four white texels square, so that filtering leaves them white.
constexpr int kWhiteSide = 4;

// For a region at 10 this is 12, the point where the four inner texels meet. Filtering there reads
// texels 11 and 12, both with white around them.
Vec2 MiddleOf(const AtlasRegion& white) { return Vec2(white.x, white.y) + static_cast<float>(kWhiteSide / 2); }

}  // namespace

Painter::Painter(PaintDevice& device, int atlasSize)
    : _device(device), _atlas(atlasSize), _largestAtlas(2 * atlasSize) {}

void Painter::BeginFrame(Vec2 targetPixels) {
    _targetPixels = targetPixels;
    _pieces.clear();
    _calls = 0;
    _owner = nullptr;
    // The count is 0 in the frame that filled the atlas and 1 in the next, then it is dropped.
    // Store takes a second filling within those two frames as a sign that the atlas is too small.
    if (_framesSinceAtlasFilled && ++*_framesSinceAtlasFilled > 1) _framesSinceAtlasFilled.reset();
}

void Painter::BeginCanvas(const Mat4& canvasToClip, float scale) {
    _canvasToClip = canvasToClip;
    // Pixels to a unit for a graphic that its own transform does not scale. Place measures other
    // densities against it.
    _restingDensity = scale * _targetPixels.x / kScreenSize.x;
}

Vec2 Painter::ToPixels(const Mat4& toClip, Vec2 point) const {
    const Vec4 clip = toClip * Vec4(point, 0, 1);
    // Clip space runs from -1 to 1, so 0.5 after the divide lands on pixel 600 of a target 800
    // wide. The point has to lie in front of the eye, where w is positive.
    return (Vec2(clip) / clip.w + 1.0F) * 0.5F * _targetPixels;
}

// False means that there is nothing to draw. The masks, cuts and density may then still be those
// of the graphic before, so the caller must not go on to paint.
bool Painter::Place(const Placement& placement) {
    _placement = placement;
    _toClip = _canvasToClip * placement.toCanvas;
    if (placement.alpha <= 0 || _toClip[3].w <= 0) return false;

    // The pixels that one unit along each axis covers at the origin.
    const Vec4 origin = _toClip[3];
    const auto stride = [&](Vec4 axis) {
        // This is the slope of the perspective divide at the origin. An axis of 0.5 in x with no w
        // of its own, at an origin whose w is 2, covers 0.5 / 2 * 0.5 * 800 = 100 pixels of a
        // target 800 wide.
        return (Vec2(axis) - Vec2(origin) * axis.w / origin.w) / origin.w * 0.5F * _targetPixels;
    };
    const Vec2 across = stride(_toClip[0]);
    const Vec2 up = stride(_toClip[1]);
    const float density = std::max(glm::length(across), glm::length(up));
    if (!std::isfinite(density) || density < kVanishingDensity) return false;

    // A target's two sides are rounded separately, so its pixels are not quite square.
    const float tolerance = 0.004F * _restingDensity;
    // The strides are compared as vectors, so a turned or mirrored graphic is not at rest even at
    // the right size. Snap relies on this, as its pixels per unit hold one number for each axis.
    _atRest = glm::distance(across, Vec2{_restingDensity, 0}) < tolerance &&
              glm::distance(up, Vec2{0, _restingDensity}) < tolerance;
    _density = _restingDensity * SteppedScale(density / _restingDensity);
    _originPixel = ToPixels(_toClip, Vec2{0});
    _pixelsPerUnit = {across.x, up.y};

    // Cuts last for one graphic, so they have to be added after it is placed.
    _cuts.clear();
    _maskEdges.clear();
    if (placement.clip) {
        const Mat4& toCanvas = placement.toCanvas;
        for (const int axis : {0, 1}) {
            // The clip is given on the canvas, but polygons are trimmed in the graphic's own
            // units, so each side is carried back through the transform. With a scale of 2, a
            // shift of 10 and a clip from 30, the normal is 2 and the offset 20, which keeps x
            // from 10 upwards.
            const Vec2 normal{toCanvas[0][axis], toCanvas[1][axis]};
            _maskEdges.push_back({normal, placement.clip->min[axis] - toCanvas[3][axis]});
            _maskEdges.push_back({-normal, toCanvas[3][axis] - placement.clip->max[axis]});
        }
    }
    return true;
}

Vec2 Painter::Snap(Vec2 point) const {
    if (!_atRest) return point;
    // A little over a half, so that a point exactly between two pixels does not flicker between them.
    constexpr float kRounding = 0.51F;
    // The point is rounded in pixels and brought back to units: 7.3 goes to 7, while 7.495 and
    // 7.505 both go to 8.
    return (glm::floor(_originPixel + point * _pixelsPerUnit + kRounding) - _originPixel) / _pixelsPerUnit;
}

Rect Painter::Snap(const Rect& rect) const {
    if (!_atRest) return rect;
    const Vec2 corner = Snap(rect.min);
    // The size is rounded apart from the place, so that it does not change as the graphic moves:
    // 10.4 pixels are 10 wherever they start, where snapping both corners could give 10 or 11.
    return {corner, corner + glm::round((rect.max - rect.min) * _density) / _pixelsPerUnit};
}

// A no is certain, as all four corners then lie beyond one and the same line. A yes is not: a
// rectangle past a corner of the mask may still pass, and the cuts are not asked.
bool Painter::Sees(const Rect& rect) const {
    const std::array<Vec2, 4> corners = CornersOf(rect);
    for (const HalfPlane& edge : _maskEdges) {
        if (std::ranges::all_of(corners, [&](Vec2 corner) { return Inside(edge, corner) < 0; })) return false;
    }
    glm::bvec4 allBeyond{true};
    for (const Vec2 corner : corners) {
        const Vec4 clip = _toClip * Vec4(corner, 0, 1);
        // One flag for each side of the target. Comparing with w rather than dividing by it keeps
        // the test sound for corners behind the eye.
        allBeyond = allBeyond && glm::greaterThan(Vec4{clip.x, -clip.x, clip.y, -clip.y}, Vec4{clip.w});
    }
    return !glm::any(allBeyond);
}

// The region is returned by value, since clearing the atlas would end the life of one held by
// pointer.
AtlasRegion Painter::Store(const AtlasKey& key, const Bitmap& bitmap) {
    if (const AtlasRegion* region = _atlas.Add(key, bitmap)) return *region;

    // Filling up again at once means that one screen needs more room than there is.
    Flush();
    // The waiting triangles hold coordinates of the old pictures and the old size, so they must be
    // drawn before this.
    _atlas.Clear(_framesSinceAtlasFilled ? _largestAtlas : _atlas.Size());
    ++_atlasClears;
    _framesSinceAtlasFilled = 0;
    const AtlasRegion* region = _atlas.Add(key, bitmap);
    // A picture too large even for the empty atlas gives a region of no width, which Draw skips.
    return region ? *region : AtlasRegion{};
}

// The device compares coordinates with this for exact equality, so the sum has to be done as in
// Emit, by multiplying with the reciprocal. A division could round differently.
std::optional<Vec2> FlatColourUv(const Atlas& atlas) {
    const AtlasRegion* white = atlas.Find({AtlasKey::Kind::Solid});
    // As the painter turns texels into coordinates.
    if (white != nullptr) return MiddleOf(*white) * (1 / static_cast<float>(atlas.Size()));
    return std::nullopt;
}

Vec2 Painter::WhiteTexel() {
    const AtlasRegion white = Picture({AtlasKey::Kind::Solid}, [] {
        Bitmap bitmap(kWhiteSide, kWhiteSide);
        std::ranges::fill(bitmap.texels, Texel{255, 255, 255, 255});
        return bitmap;
    });
    return MiddleOf(white);
}

void Painter::Fill(const Rect& rect, const Shading& shading) {
    const Vec2 white = WhiteTexel();
    const std::array<Vec2, 4> at = CornersOf(rect);
    const std::array<PaintCorner, 4> corners{{{at[0], white, shading.bottom},
                                              {at[1], white, shading.bottom},
                                              {at[2], white, shading.top},
                                              {at[3], white, shading.top}}};
    Polygon(corners);
}

void Painter::Draw(const Rect& rect, const AtlasRegion& picture, const Shading& shading, const Slices& slices) {
    if (picture.width == 0 || rect.max.x <= rect.min.x || rect.max.y <= rect.min.y) return;

    const SliceLines columns = SliceAxis(0, rect, picture, slices);
    const SliceLines rows = SliceAxis(1, rect, picture, slices);
    const auto corner = [&](int column, int row) {
        // The rim lies outside the rectangle, so the clamp gives it the shade of the edge beside
        // it.
        const float height = std::clamp((rows.position[row] - rect.min.y) / (rect.max.y - rect.min.y), 0.0F, 1.0F);
        return PaintCorner{{columns.position[column], rows.position[row]},
                           {columns.texel[column], rows.texel[row]},
                           Lerp(shading.bottom, shading.top, height)};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const bool empty =
                columns.position[x] >= columns.position[x + 1] || rows.position[y] >= rows.position[y + 1];
            if (empty || (slices.hollow && x == 1 && y == 1)) continue;
            Polygon(std::array{corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
        }
    }
}

void Painter::Polygon(std::span<const PaintCorner> corners) {
    for (const std::vector<HalfPlane>* planes : {&_maskEdges, &_cuts}) {
        for (const HalfPlane& plane : *planes) {
            if (std::ranges::all_of(corners, [&](const PaintCorner& at) { return Inside(plane, at.position) >= 0; }))
                continue;
            // The corners may be those in _trimmed from the plane before, so the result goes into
            // the other buffer and the two are swapped.
            Trim(corners, plane, _trimming);
            std::swap(_trimmed, _trimming);
            corners = _trimmed;
        }
    }
    if (corners.size() >= 3) Emit(corners);
}

void Painter::Emit(std::span<const PaintCorner> corners) {
    // A piece is one unbroken stretch of indices by one owner in one call. An owner that paints
    // again after another gets a new piece.
    if (_pieces.empty() || _pieces.back().owner != _owner || _pieces.back().call != _calls) {
        _pieces.push_back({.owner = _owner,
                           .look = kEmptyDigest,
                           .call = _calls,
                           .firstIndex = static_cast<std::uint32_t>(_indices.size())});
    }
    PaintedPiece& piece = _pieces.back();
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    const float texelSize = 1 / static_cast<float>(_atlas.Size());
    for (const PaintCorner& corner : corners) {
        // The position is left undivided, so that the GPU interpolates texels and colours in
        // perspective.
        const Vec4 position = _toClip[0] * corner.position.x + _toClip[1] * corner.position.y + _toClip[3];
        _vertices.push_back({position, corner.texel * texelSize, Premultiplied(corner.color, _placement)});
        const PaintVertex& vertex = _vertices.back();
        piece.look = DigestOf(vertex, piece.look);
        if (position.w > 0) {
            const Vec2 pixel = (Vec2(position) / position.w + 1.0F) * 0.5F * _targetPixels;
            piece.pixels = {glm::min(piece.pixels.min, pixel), glm::max(piece.pixels.max, pixel)};
        } else {
            // Behind the eye: it may reach anywhere.
            piece.pixels = {Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())};
        }
    }
    // A fan suffices because trimming a convex shape leaves it convex. Four corners from vertex 8
    // give 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        _indices.insert(_indices.end(), {first, first + i - 1, first + i});
    piece.endIndex = static_cast<std::uint32_t>(_indices.size());
}

// For calls that have no indices. It must come after Flush and before the count goes up, so that
// the piece carries its own call's number.
void Painter::AddPiece(std::uint64_t look, const Rect& pixels, bool blurs) {
    _pieces.push_back({.owner = _owner, .look = look, .pixels = pixels, .call = _calls, .blurs = blurs});
}

void Painter::Flush() {
    // An empty batch makes no call and adds nothing to the count, which keeps the numbers in step
    // with the device's calls.
    if (_indices.empty()) return;
    _device.Draw(_vertices, _indices, _atlas);
    ++_calls;
    _vertices.clear();
    _indices.clear();
}

void Painter::Blur(float radius) {
    // What was painted before must reach the target first, or it would be drawn sharp over the
    // blur.
    Flush();
    const float blurred = radius * _placement.alpha;
    AddPiece(Digest(kEmptyDigest, std::bit_cast<std::uint32_t>(blurred)), {Vec2(0), _targetPixels}, true);
    _device.Blur(blurred);
    ++_calls;
}

void Painter::DrawPreview(const Rect& rect, Preview preview) {
    const Vec2 toScreen = kScreenSize / _targetPixels;
    const Vec2 one = ToPixels(_toClip, rect.min) * toScreen;
    const Vec2 other = ToPixels(_toClip, rect.max) * toScreen;
    preview.area = {glm::min(one, other), glm::max(one, other)};
    preview.tint.a *= _placement.alpha;

    std::optional<Rect> pixelClip;
    if (_placement.clip) {
        // The clip is in canvas units, so the graphic's own transform is left out here, unlike for
        // the rectangle above.
        pixelClip = Rect{ToPixels(_canvasToClip, _placement.clip->min), ToPixels(_canvasToClip, _placement.clip->max)};
    }
    Flush();
    const Viewport laid = PixelsOf(preview, gpu::Size(_targetPixels));
    Rect pixels{Vec2(laid.x, laid.y), Vec2(laid.x + laid.width, laid.y + laid.height)};
    if (pixelClip) pixels = pixels.Intersection(*pixelClip);
    AddPiece(DigestOf(preview, laid, pixelClip), pixels, false);
    _device.DrawPreview(preview, pixelClip);
    ++_calls;
}

}  // namespace engine
