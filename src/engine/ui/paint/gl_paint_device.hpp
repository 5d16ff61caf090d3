#pragma once

#include <optional>

#include "engine/render/gpu.hpp"
#include "engine/ui/paint/painter.hpp"

namespace engine {

class Renderer;

/// Draws the painter's batches into the renderer's target. It is made with the GL context current.
class GlPaintDevice final : public PaintDevice {
public:
    explicit GlPaintDevice(Renderer& renderer);

    void Draw(const std::vector<PaintVertex>& vertices, std::span<const std::uint32_t> indices, Atlas& atlas) override;
    void Blur(float radius) override;
    void DrawPreview(const Preview& preview, const std::optional<Rect>& pixelClip) override;

private:
    void Grow(const Atlas& atlas, gpu::Size size);

    Renderer& _renderer;
    gpu::Program _program;
    gpu::Program _flat;  // for large shapes of flat colour
    gpu::Geometry _geometry;
    std::optional<gpu::Texture> _texture;
};

}  // namespace engine
