#include "engine/ui/paint/gl_paint_device.hpp"

#include <GLES3/gl3.h>

#include "engine/render/renderer.hpp"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = uv;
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

}  // namespace

GlPaintDevice::GlPaintDevice(Renderer& renderer)
    : _renderer(renderer),
      _program(kVertexShader, kFragmentShader),
      _geometry(sizeof(PaintVertex), {{4, offsetof(PaintVertex, position)},
                                      {2, offsetof(PaintVertex, uv)},
                                      {4, offsetof(PaintVertex, color), gpu::Attribute::Type::UnitByte}}) {}

void GlPaintDevice::Draw(const std::vector<PaintVertex>& vertices, std::span<const std::uint32_t> indices,
                         Atlas& atlas) {
    const gpu::Size size{atlas.Size()};
    if (!_texture || _texture->Dimensions() != size) _texture.emplace(size, gpu::Texture::Format::Rgba);
    for (const Atlas::Upload& upload : atlas.TakeUploads()) {
        _texture->Write({upload.x, upload.y}, {upload.bitmap.width, upload.bitmap.height}, upload.bitmap.texels.data());
    }

    _program.Use();
    _texture->Bind();
    _geometry.Upload(vertices, indices);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _geometry.Draw(0, indices.size());
    glDisable(GL_BLEND);
    _renderer.Stats().Count(indices.size() / 3);
}

void GlPaintDevice::Blur(float radius) { _renderer.Blur(radius); }

void GlPaintDevice::DrawPreview(const Preview& preview, const std::optional<Rect>& pixelClip) {
    if (pixelClip) {
        const gpu::Size corner = glm::round(pixelClip->min);
        const gpu::Size size = glm::max(gpu::Size(glm::round(pixelClip->max)) - corner, 0);
        glEnable(GL_SCISSOR_TEST);
        glScissor(corner.x, corner.y, size.x, size.y);
    }
    _renderer.DrawPreview(preview);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
