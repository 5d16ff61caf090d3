#include "engine/ui/paint/gl_paint_device.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/renderer.hpp"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
// The atlas's side over the rows that the texture holds, a power of two.
uniform float rowScale;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = vec2(uv.x, uv.y * rowScale);
    vColor = color;
    // A canvas has no depth, and must not be lost to a camera's near or far plane.
    gl_Position = vec4(position.xy, 0.0, position.w);
})";

// For shapes of flat colour, which read only white texels: the same colour without the cost of reading them.
constexpr const char* kFlatFragmentShader = R"(
in vec4 vColor;
out vec4 pixel;
void main() {
    pixel = vColor;
})";

constexpr const char* kFragmentShader = R"(
uniform sampler2D atlas;
in vec2 vUv;
in vec4 vColor;
out vec4 pixel;
void main() {
    pixel = texture(atlas, vUv) * vColor;
})";

// Rows of the atlas's texture at the least, and the step in which they are counted.
constexpr int kFewestRows = 256;
constexpr int kRowStep = 64;

// A run of shapes of flat colour that covers this share of the picture, such as a dim over the whole screen, is worth
// a draw of its own: reading the atlas is half of what a pixel of the interface costs the software renderer.
constexpr float kLargeFlatShare = 0.5F;

// The share of the picture that the triangles cover, counted once for each.
float ShareOf(const std::vector<PaintVertex>& vertices, std::span<const std::uint32_t> triangles) {
    float covered = 0;
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        std::array<Vec2, 3> corners;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vec4& position = vertices[triangles[first + corner]].position;
            corners.at(corner) = Vec2(position) / position.w;
        }
        const Vec2 one = corners[1] - corners[0];
        const Vec2 other = corners[2] - corners[0];
        covered += std::abs(one.x * other.y - one.y * other.x) / 2;
    }
    // Clip space spans 2 by 2.
    return covered / 4;
}

int RoundedRows(int rows) { return std::max((rows + kRowStep - 1) / kRowStep * kRowStep, kFewestRows); }

// The rows that a texture of `held` rows must hold for the atlas. Once too small, it grows by a quarter at least,
// so that a screen that keeps adding pictures copies them over only a few times.
int RowsFor(const Atlas& atlas, int held) {
    const int needed = RoundedRows(atlas.UsedRows());
    const int rows = needed > held && held > 0 ? std::max(needed, RoundedRows(held + held / 4)) : needed;
    return std::min(rows, atlas.Size());
}

}  // namespace

GlPaintDevice::GlPaintDevice(Renderer& renderer)
    : _renderer(renderer),
      _program(kVertexShader, kFragmentShader),
      _flat(kVertexShader, kFlatFragmentShader),
      _geometry(sizeof(PaintVertex), {{4, offsetof(PaintVertex, position)},
                                      {2, offsetof(PaintVertex, uv)},
                                      {4, offsetof(PaintVertex, color), gpu::Attribute::Type::UnitByte}}) {}

void GlPaintDevice::Draw(const std::vector<PaintVertex>& vertices, std::span<const std::uint32_t> indices,
                         Atlas& atlas) {
    const int held = _texture && _texture->Dimensions().x == atlas.Size() ? _texture->Dimensions().y : 0;
    const gpu::Size size{atlas.Size(), RowsFor(atlas, held)};
    if (!_texture || _texture->Dimensions().x != size.x) {
        _texture.emplace(size, gpu::Texture::Format::Rgba);
    } else if (_texture->Dimensions().y < size.y) {
        Grow(atlas, size);
    }
    for (const Atlas::Upload& upload : atlas.TakeUploads()) {
        _texture->Write({upload.x, upload.y}, {upload.bitmap.width, upload.bitmap.height}, upload.bitmap.texels.data());
    }

    _program.Use();
    _program.Set("rowScale", static_cast<float>(size.x) / static_cast<float>(_texture->Dimensions().y));
    _texture->Bind();
    _geometry.Upload(vertices, indices);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // In order, the runs of the batch: those of flat colour that cover much of the picture go without the atlas.
    const std::optional<Vec2> flat = FlatColourUv(atlas);
    const auto isFlat = [&](std::size_t first) {
        return std::all_of(indices.begin() + static_cast<std::ptrdiff_t>(first),
                           indices.begin() + static_cast<std::ptrdiff_t>(first + 3),
                           [&](std::uint32_t index) { return vertices[index].uv == *flat; });
    };
    std::size_t drawn = 0;
    const auto drawTo = [&](std::size_t end, bool plain) {
        if (end == drawn) return;
        (plain ? _flat : _program).Use();
        _geometry.Draw(drawn, end - drawn);
        _renderer.Stats().Count((end - drawn) / 3);
        drawn = end;
    };
    for (std::size_t first = 0; flat && first < indices.size();) {
        std::size_t end = first;
        while (end < indices.size() && isFlat(end)) end += 3;
        if (end > first && ShareOf(vertices, indices.subspan(first, end - first)) >= kLargeFlatShare) {
            drawTo(first, false);
            drawTo(end, true);
        }
        first = std::max(end, first + 3);
    }
    drawTo(indices.size(), false);
    glDisable(GL_BLEND);
}

// The texture holds only the rows that the pictures have reached, as a screen seldom fills the atlas: a whole square
// would be a good part of the memory that the game needs. The pictures wait in memory while it grows, so that the
// old and the new texture are never held at once.
void GlPaintDevice::Grow(const Atlas& atlas, gpu::Size size) {
    struct Kept {
        gpu::Size corner;
        gpu::Size size;
        std::vector<std::uint8_t> texels;
    };
    std::vector<Kept> kept;
    const int rows = _texture->Dimensions().y;
    for (const Atlas::Area& area : atlas.UsedAreas()) {
        // Lower rows belong to pictures still waiting to be written.
        const gpu::Size corner{area.x, area.y};
        const gpu::Size extent{area.width, std::min(area.y + area.height, rows) - area.y};
        if (extent.y > 0) kept.push_back({corner, extent, _texture->Read(corner, extent)});
    }
    _texture.reset();
    _texture.emplace(size, gpu::Texture::Format::Rgba);
    for (const Kept& area : kept) _texture->Write(area.corner, area.size, area.texels.data());
}

void GlPaintDevice::Blur(float radius) { _renderer.Blur(radius); }

// The preview is cut to its mask and to the part of the frame that is drawn anew, and the scissor is left as it was.
void GlPaintDevice::DrawPreview(const Preview& preview, const std::optional<Rect>& pixelClip) {
    const std::optional<Viewport>& redrawn = _renderer.Redrawn();
    std::optional<Viewport> cut = redrawn;
    if (pixelClip) {
        const gpu::Size corner = glm::round(pixelClip->min);
        const gpu::Size size = glm::max(gpu::Size(glm::round(pixelClip->max)) - corner, 0);
        const Viewport mask{corner.x, corner.y, size.x, size.y};
        cut = redrawn ? Overlap(mask, *redrawn) : mask;
    }
    if (cut) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(cut->x, cut->y, cut->width, cut->height);
    }
    _renderer.DrawPreview(preview);
    if (redrawn) {
        glScissor(redrawn->x, redrawn->y, redrawn->width, redrawn->height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

}  // namespace engine
