#include "engine/ui/canvas_renderer.hpp"

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/platform/input.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/paint/gl_paint_device.hpp"
#include "engine/ui/paint/particle_painting.hpp"

#include <glm/matrix.hpp>

namespace engine {
namespace {

/// How far outside its rectangle a graphic may paint: shadows, outlines, and text that overflows a little.
constexpr float kOverhang = 64;

void PaintItem(Painter& painter, const CanvasLayer& layer, const CanvasItem& item) {
    if (item.particles) {
        // Particles come in world space.
        Placement placement = item.placement;
        placement.toCanvas = glm::inverse(layer.root->GetObject().WorldMatrix());
        PaintParticles(painter, *item.particles, placement);
        return;
    }
    if (item.graphic->color.a <= 0 || !painter.Place(item.placement)) return;
    const Rect rect = item.graphic->GetObject().LocalRect();
    if (painter.Sees({rect.min - kOverhang, rect.max + kOverhang})) item.graphic->Paint(painter, rect);
}

}  // namespace

void PaintCanvases(Painter& painter, std::span<const CanvasLayer> layers, const Camera* camera) {
    for (const CanvasLayer& layer : layers) {
        if (layer.camera != camera) continue;
        const bool inWorld = layer.root->renderMode == RenderMode::World;
        painter.BeginCanvas(layer.canvasToClip, inWorld ? 1 : layer.canvasToClip[0].x * kScreenSize.x / 2);
        for (const CanvasItem& item : layer.items) {
            Guarded("painting a canvas", [&] { PaintItem(painter, layer, item); });
        }
    }
    painter.Flush();
}

struct CanvasRenderer::Resources {
    explicit Resources(Renderer& renderer) : device(renderer) {}

    GlPaintDevice device;
    Painter painter{device};
};

CanvasRenderer::CanvasRenderer() : _renderer(Service<Renderer>()) { _renderer.AddOverlay(*this); }

CanvasRenderer::~CanvasRenderer() { _renderer.RemoveOverlay(*this); }

void CanvasRenderer::DrawAfter(Renderer& /*renderer*/, const Camera& camera) { Paint(&camera); }

void CanvasRenderer::Draw(Renderer& /*renderer*/) {
    Paint(nullptr);
    _layers.reset();
}

void CanvasRenderer::Paint(const Camera* camera) {
    if (!_resources) _resources = std::make_unique<Resources>(_renderer);
    if (!_layers) {
        _layers = ListCanvases();
        _resources->painter.BeginFrame(_renderer.TargetSize());
    }
    PaintCanvases(_resources->painter, *_layers, camera);
}

}  // namespace engine
