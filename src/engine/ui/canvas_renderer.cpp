#include "engine/ui/canvas_renderer.hpp"

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/platform/input.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/paint/gl_paint_device.hpp"
#include "engine/ui/paint/paint_recording.hpp"
#include "engine/ui/paint/particle_painting.hpp"

#include <glm/matrix.hpp>

namespace engine {
namespace {

/// How far outside its rectangle a graphic may paint: shadows, outlines, and text that overflows a little.
constexpr float kOverhang = 64;

void PaintItem(Painter& painter, const CanvasLayer& layer, const CanvasItem& item) {
    painter.BeginItem(item.particles != nullptr ? static_cast<const void*>(item.particles) : item.graphic);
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

// The target's pixels that a rectangle of them touches, with the pixel round it.
Viewport Covered(const Rect& pixels, gpu::Size target) {
    if (pixels.IsEmpty()) return {};
    const Vec2 low = glm::clamp(glm::floor(pixels.min) - 1.0F, Vec2(0), Vec2(target));
    const Vec2 high = glm::clamp(glm::ceil(pixels.max) + 1.0F, Vec2(0), Vec2(target));
    const gpu::Size corner(low);
    const gpu::Size extent = gpu::Size(high) - corner;
    return {corner.x, corner.y, extent.x, extent.y};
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
    PaintRecording recording{device};
    Painter painter{recording};
};

CanvasRenderer::CanvasRenderer() : _renderer(Service<Renderer>()) { _renderer.AddOverlay(*this); }

CanvasRenderer::~CanvasRenderer() { _renderer.RemoveOverlay(*this); }

OverlayChanges CanvasRenderer::Prepare(Renderer& renderer, std::span<Camera* const> cameras) {
    if (!_resources) _resources = std::make_unique<Resources>(_renderer);
    Painter& painter = _resources->painter;
    PaintRecording& recording = _resources->recording;
    _slots.assign(cameras.begin(), cameras.end());
    _slots.push_back(nullptr);
    _layers.reset();

    std::vector<CanvasLayer> layers = ListCanvases();
    const int clearsBefore = painter.AtlasClears();
    recording.Begin(false);
    painter.BeginFrame(renderer.TargetSize());
    for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
        recording.BeginSlot(static_cast<int>(slot));
        PaintCanvases(painter, layers, _slots[slot]);
    }
    std::vector<PaintedPiece> pieces = painter.TakePieces();
    if (painter.AtlasClears() != clearsBefore) {
        // The pictures of what was painted before the atlas filled up are gone from it: all is painted again as it
        // is drawn, and so is the next frame, whose pictures lie elsewhere.
        _layers = std::move(layers);
        recording.Begin(true);
        _painted.reset();
        return {};
    }

    OverlayChanges changes;
    for (PaintedPiece& piece : pieces) {
        piece.look = Digest(piece.look, static_cast<std::uint32_t>(recording.SlotOf(piece.call)));
        changes.blurs = changes.blurs || piece.blurs;
    }
    if (_painted && _atlasClears == clearsBefore) {
        changes.blurs = changes.blurs || std::ranges::any_of(*_painted, &PaintedPiece::blurs);
        std::vector<Rect> changed = ChangedPixels(*_painted, pieces);
        for (const PaintedPiece& piece : pieces) {
            const Preview* preview = recording.PreviewOf(piece.call);
            if (preview != nullptr && !piece.pixels.IsEmpty() && !renderer.ShowsAsBefore(*preview)) {
                changed.push_back(piece.pixels);
            }
        }
        // Many changes, as in a list that scrolls, are one rectangle: finding fewer would cost more than it spares.
        constexpr std::size_t kMostRectangles = 64;
        if (changed.size() > kMostRectangles) {
            Rect all = changed.front();
            for (const Rect& pixels : changed) all = {glm::min(all.min, pixels.min), glm::max(all.max, pixels.max)};
            changed = {all};
        }
        changes.everywhere = false;
        for (const Rect& pixels : changed) changes.areas.push_back(Covered(pixels, renderer.TargetSize()));
    }
    _painted = std::move(pieces);
    _atlasClears = painter.AtlasClears();
    return changes;
}

void CanvasRenderer::DrawAfter(Renderer& /*renderer*/, const Camera& camera) {
    Paint(static_cast<int>(std::ranges::find(_slots, &camera) - _slots.begin()));
}

void CanvasRenderer::Draw(Renderer& /*renderer*/) { Paint(static_cast<int>(_slots.size()) - 1); }

void CanvasRenderer::Paint(int slot) {
    if (slot < 0 || slot >= static_cast<int>(_slots.size())) return;
    if (_layers) {
        if (slot == 0) _resources->painter.BeginFrame(_renderer.TargetSize());
        PaintCanvases(_resources->painter, *_layers, _slots[slot]);
    } else if (_painted) {
        _resources->recording.Replay(slot, *_painted, _renderer.Redrawn());
    }
}

}  // namespace engine
