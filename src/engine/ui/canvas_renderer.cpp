/*
 * Draws the UI canvases into the renderer's frames, and reuses the last painting while nothing it
 * depends on has changed. `Prepare` either finds through `PaintsAsBefore` that the kept pieces
 * still hold, or paints every slot into the recording and compares the new pieces with the old
 * ones, to report which pixels need drawing anew. `DrawAfter` and `Draw` then replay one slot
 * each. If the painter's atlas was cleared midway, the layers are kept instead and painted
 * directly in those calls. `_painted` and `_sources` carry over between frames, so `Prepare` has
 * to run before the draws of its frame.
 */
#include "engine/ui/canvas_renderer.hpp"

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/platform/input.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/roster.hpp"
#include "engine/scene/scene_changes.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/control_look.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/look_digest.hpp"
#include "engine/ui/paint/gl_paint_device.hpp"
#include "engine/ui/paint/paint_recording.hpp"
#include "engine/ui/paint/particle_painting.hpp"

#include <glm/matrix.hpp>

#include <limits>

namespace engine {
namespace {

/// How far outside its rectangle a graphic may paint: shadows, outlines, and text that overflows a little.
constexpr float kOverhang = 64;

void PaintItem(Painter& painter, const CanvasLayer& layer, const CanvasItem& item) {
    // The address names the item: `PaintsAsBefore` looks for a particle system's pieces by this
    // owner. The cast gives both branches one pointer type.
    painter.BeginItem(item.particles != nullptr ? static_cast<const void*>(item.particles) : item.graphic);
    if (item.particles) {
        // Particles come in world space.
        Placement placement = item.placement;
        // World to canvas replaces the item's own matrix, which would move the particles by their
        // object's pose as well; the rest of the placement, with its clip, is kept.
        placement.toCanvas = glm::inverse(layer.root->GetObject().WorldMatrix());
        PaintParticles(painter, *item.particles, placement);
        return;
    }
    if (item.graphic->color.a <= 0 || !painter.Place(item.placement)) return;
    const Rect rect = item.graphic->GetObject().LocalRect();
    // Only the visibility test uses the widened rectangle: (0, 0) to (100, 50) is tested as (-64,
    // -64) to (164, 114), but painted as it is.
    if (painter.Sees({rect.min - kOverhang, rect.max + kOverhang})) item.graphic->Paint(painter, rect);
}

// The target's pixels that a rectangle of them touches, with the pixel round it.
Viewport Covered(const Rect& pixels, gpu::Size target) {
    // Without this an empty rectangle would gain the margin below and cover pixels.
    if (pixels.IsEmpty()) return {};
    // From 10.3 to 20.6 becomes 9 to 22, an extent of 13. The clamp keeps both ends on the target,
    // so a rectangle wholly outside it ends up with no extent.
    const Vec2 low = glm::clamp(glm::floor(pixels.min) - 1.0F, Vec2(0), Vec2(target));
    const Vec2 high = glm::clamp(glm::ceil(pixels.max) + 1.0F, Vec2(0), Vec2(target));
    const gpu::Size corner(low);
    const gpu::Size extent = gpu::Size(high) - corner;
    return {corner.x, corner.y, extent.x, extent.y};
}

}  // namespace

void PaintCanvases(Painter& painter, std::span<const CanvasLayer> layers, const Camera* camera) {
    for (const CanvasLayer& layer : layers) {
        // A null camera picks the layers that have none, which are those over all cameras.
        if (layer.camera != camera) continue;
        const bool inWorld = layer.root->renderMode == RenderMode::World;
        // Clip space is 2 wide, so this is screen units to a canvas unit: 0.004 on a screen 1000
        // wide gives 2. A canvas in the world has no single such scale and takes 1.
        painter.BeginCanvas(layer.canvasToClip, inWorld ? 1 : layer.canvasToClip[0].x * kScreenSize.x / 2);
        for (const CanvasItem& item : layer.items) {
            Guarded("painting a canvas", [&] { PaintItem(painter, layer, item); });
        }
    }
    painter.Flush();
}

/// The things whose fields a frame's painting reads, beyond the objects' poses and activity that `SceneChanges`
/// counts. They are live as long as that count stays.
struct CanvasRenderer::Sources {
    explicit Sources(std::span<const CanvasLayer> layers) {
        for (const CanvasLayer& layer : layers) {
            for (const CanvasItem& item : layer.items) {
                if (item.graphic) graphics.push_back(item.graphic);
                if (item.particles)
                    particles.push_back(
                        {item.particles, &layer.root->GetObject(), layer.canvasToClip, item.placement.clip});
            }
            groups.insert(groups.end(), layer.groups.begin(), layer.groups.end());
            looks.insert(looks.end(), layer.looks.begin(), layer.looks.end());
        }
    }

    /// Of all that they paint from.
    std::uint64_t Look() const {
        // The lists were fixed when the sources were made and are folded in the same order each
        // time, so the value can be compared with the one `Prepare` stored.
        LookDigest digest;
        for (const Graphic* graphic : graphics) graphic->FoldLook(digest);
        for (const CanvasGroup* group : groups) digest << group->alpha << group->blocksRaycasts;
        for (const ControlLook* look : looks) digest << look->squash << look->greyed;
        // Every canvas, with where its camera puts it, as one that was out of view may come into it.
        for (const Canvas* canvas : Service<Roster<Canvas>>()) {
            // Pointers go in by address, so a switch to another camera counts even if both cameras
            // look the same.
            digest << static_cast<const void*>(canvas) << canvas->renderMode << canvas->sortingOrder
                   << canvas->overrideSorting << static_cast<const void*>(canvas->worldCamera.Get());
            // Canvases below a root add only the fields above; the matrix is folded once, for the
            // root.
            if (Canvas::RootOf(canvas->GetObject()) != canvas) continue;
            if (const std::optional<Mat4> worldToClip = canvas->WorldToClip()) {
                const Mat4 toClip = *worldToClip * canvas->GetObject().WorldMatrix();
                for (int column = 0; column < 4; ++column) digest << Vec4(toClip[column]);
            }
        }
        return digest.Value();
    }

    std::uint64_t sceneChanges = 0;
    gpu::Size target{0};
    std::vector<const Camera*> slots;
    std::vector<const Graphic*> graphics;
    /// A system whose particles all lie out of sight paints nothing, as one on a page scrolled away.
    struct Particles {
        const ParticleSystem* system;
        const Object* root;
        Mat4 canvasToClip;
        std::optional<Rect> clip;

        bool InSight() const;
    };
    std::vector<Particles> particles;
    std::vector<const CanvasGroup*> groups;
    std::vector<const ControlLook*> looks;
    std::uint64_t look = 0;
};

// Projects the quads as they are now and stops at the first that may touch the view. It errs
// towards true, which costs only a repaint; with no quads it is false.
bool CanvasRenderer::Sources::Particles::InSight() const {
    std::vector<ParticleQuad> quads;
    system->AppendQuads(quads);
    const Mat4 toCanvas = glm::inverse(root->WorldMatrix());
    // Half the diagonal covers a quad at any turn: 6 by 8 reaches 5, which at a canvas scale of 1
    // makes 5 + 64 = 69 units round its middle.
    for (const ParticleQuad& quad : quads) {
        // Its square turned any way, and a margin.
        const float reach = glm::length(quad.size) / 2 * glm::length(Vec3(toCanvas[0])) + kOverhang;
        const Vec2 middle = Vec2(TransformPoint(toCanvas, quad.position));
        Rect around{middle - reach, middle + reach};
        if (clip) {
            around = around.Intersection(*clip);
            if (around.IsEmpty()) continue;
        }
        // Starting from the opposite extremes lets the first corner set both. All four corners are
        // needed, as a tilted canvas does not keep the rectangle upright in clip space.
        Vec2 low{std::numeric_limits<float>::max()};
        Vec2 high{std::numeric_limits<float>::lowest()};
        for (const Vec2 corner :
             {around.min, around.max, Vec2{around.min.x, around.max.y}, Vec2{around.max.x, around.min.y}}) {
            const Vec4 atClip = canvasToClip * Vec4(corner, 0, 1);
            // At or behind the camera's plane the division would be meaningless, so such a quad
            // counts as in sight. Written as a negation, the test catches a NaN too.
            if (!(atClip.w > 0)) return true;
            low = glm::min(low, Vec2(atClip) / atClip.w);
            high = glm::max(high, Vec2(atClip) / atClip.w);
        }
        if (high.x >= -1 && low.x <= 1 && high.y >= -1 && low.y <= 1) return true;
    }
    return false;
}

// The order of the members matters: the recording is built on the device and the painter on the
// recording, and they are destroyed the other way round.
struct CanvasRenderer::Resources {
    explicit Resources(Renderer& renderer) : device(renderer) {}

    GlPaintDevice device;
    PaintRecording recording{device};
    Painter painter{recording};
};

CanvasRenderer::CanvasRenderer() : _renderer(Service<Renderer>()) { _renderer.AddOverlay(*this); }

CanvasRenderer::~CanvasRenderer() { _renderer.RemoveOverlay(*this); }

bool CanvasRenderer::PaintsAsBefore(const Renderer& renderer, std::span<Camera* const> cameras) const {
    // The count is compared first, because the raw pointers in `_sources` are live only while it
    // stands, and the checks below follow them.
    if (!_sources || !_painted || SceneChanges() != _sources->sceneChanges) return false;
    if (renderer.TargetSize() != _sources->target || !std::ranges::equal(cameras, _sources->slots)) return false;
    for (const Sources::Particles& particles : _sources->particles) {
        // Out of sight now and in the last frame painted, it changes no pixel.
        if (!particles.system->IsPlaying()) continue;
        // A playing system in sight counts as changed in every frame. One that has just left it
        // still has a piece on the screen, which the next check finds, so that it gets wiped.
        if (particles.InSight()) return false;
        const auto itsOwn = [&](const PaintedPiece& piece) { return piece.owner == particles.system; };
        if (std::ranges::any_of(*_painted, itsOwn)) return false;
    }
    return _sources->Look() == _sources->look;
}

OverlayChanges CanvasRenderer::Prepare(Renderer& renderer, std::span<Camera* const> cameras) {
    if (!_resources) _resources = std::make_unique<Resources>(_renderer);
    Painter& painter = _resources->painter;
    PaintRecording& recording = _resources->recording;
    if (PaintsAsBefore(renderer, cameras)) {
        // The calls kept from the last frame that painted still hold; only a preview's models may have moved.
        OverlayChanges changes;
        changes.everywhere = false;
        for (const PaintedPiece& piece : *_painted) {
            changes.blurs = changes.blurs || piece.blurs;
            const Preview* preview = recording.PreviewOf(piece.call);
            if (preview != nullptr && !piece.pixels.IsEmpty() && !renderer.ShowsAsBefore(*preview)) {
                changes.areas.push_back(Covered(piece.pixels, renderer.TargetSize()));
            }
        }
        return changes;
    }
    // A slot's number is its index here: with two cameras, 0 and 1 are theirs and 2, the null one,
    // belongs to `Draw`.
    _slots.assign(cameras.begin(), cameras.end());
    _slots.push_back(nullptr);
    // `Paint` prefers `_layers` to the recording, so layers left from an earlier frame would hide
    // the new painting.
    _layers.reset();
    _sources.reset();

    // Read before anything is listed or painted, so that a change made during the painting leaves
    // the stored count behind and the next frame paints again.
    const std::uint64_t sceneChanges = SceneChanges();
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
        // With `_painted` and `_sources` both empty, the next `Prepare` can neither skip its
        // painting nor compare pieces.
        recording.Begin(true);
        _painted.reset();
        return {};
    }

    // With no comparable last frame, `everywhere` keeps its default and no areas are listed.
    OverlayChanges changes;
    for (PaintedPiece& piece : pieces) {
        // The slot becomes part of the look, so that a piece which moves to another camera's slot
        // counts as changed even where its pixels are the same.
        piece.look = Digest(piece.look, static_cast<std::uint32_t>(recording.SlotOf(piece.call)));
        changes.blurs = changes.blurs || piece.blurs;
    }
    if (_painted && _atlasClears == clearsBefore) {
        // A blur that was there last frame and is gone now counts as well.
        changes.blurs = changes.blurs || std::ranges::any_of(*_painted, &PaintedPiece::blurs);
        std::vector<Rect> changed = ChangedPixels(*_painted, pieces);
        // A preview's models can change while the piece that shows them stays equal, so
        // `ChangedPixels` alone would miss it.
        for (const PaintedPiece& piece : pieces) {
            const Preview* preview = recording.PreviewOf(piece.call);
            if (preview != nullptr && !piece.pixels.IsEmpty() && !renderer.ShowsAsBefore(*preview)) {
                changed.push_back(piece.pixels);
            }
        }
        // Many changes, as in a list that scrolls, are one rectangle: finding fewer would cost more than it spares.
        constexpr std::size_t kMostRectangles = 64;
        // From 65 rectangles on, one box round them all is reported: (0, 0) to (10, 10) and (90,
        // 90) to (100, 100) would join as (0, 0) to (100, 100).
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
    _sources = std::make_unique<Sources>(layers);
    _sources->sceneChanges = sceneChanges;
    _sources->target = renderer.TargetSize();
    // Without the null slot that ends `_slots`, since `PaintsAsBefore` compares this with the bare
    // list of cameras.
    _sources->slots.assign(cameras.begin(), cameras.end());
    _sources->look = _sources->Look();
    return changes;
}

// A camera that is not in `_slots` yields the index past the end, which `Paint` ignores.
void CanvasRenderer::DrawAfter(Renderer& /*renderer*/, const Camera& camera) {
    Paint(static_cast<int>(std::ranges::find(_slots, &camera) - _slots.begin()));
}

void CanvasRenderer::Draw(Renderer& /*renderer*/) { Paint(static_cast<int>(_slots.size()) - 1); }

void CanvasRenderer::Paint(int slot) {
    // Before the first `Prepare` there are no slots, and `Draw` passes -1.
    if (slot < 0 || slot >= static_cast<int>(_slots.size())) return;
    if (_layers) {
        // The painter's frame begins with slot 0 only, so in such a frame that slot has to be
        // drawn before the others.
        if (slot == 0) _resources->painter.BeginFrame(_renderer.TargetSize());
        PaintCanvases(_resources->painter, *_layers, _slots[slot]);
    } else if (_painted) {
        _resources->recording.Replay(slot, *_painted, _renderer.Redrawn());
    }
}

}  // namespace engine
