#include "engine/ui/paint/gl_paint_device.hpp"

#include <GLES3/gl3.h>

#include <algorithm>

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
    _geometry.Draw(0, indices.size());
    glDisable(GL_BLEND);
    _renderer.Stats().Count(indices.size() / 3);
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
