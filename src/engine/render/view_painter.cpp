#include "engine/render/view_painter.hpp"

#include "engine/motion/particle_system.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/renderer.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

using Layout = gpu::Target::Layout;

gpu::Size SizeOf(const Viewport& area) { return {area.width, area.height}; }

Viewport WholeOf(const gpu::Target& target) { return {0, 0, target.Dimensions().x, target.Dimensions().y}; }

// Whether the two lists look from the same place in the same light, so that only their models may differ.
bool SameSetting(const DrawList& a, const DrawList& b) {
    return a.view == b.view && a.light == b.light && a.backdrop == b.backdrop && a.outlines == b.outlines;
}

// The rectangle of `area` in which the models that differ between the lists, and the shadows that they throw, are
// seen; none when that cannot be told or is most of the area.
std::optional<Viewport> ChangedRectangle(const DrawList& before, const DrawList& after, const Bounds& lively,
                                         const Viewport& area) {
    // Edges are smoothed and shadows filtered a little beyond their models.
    constexpr float kMarginPixels = 4;
    constexpr float kLargestShare = 0.4F;
    const Vec3 toSun = after.light.TowardsSun();
    float floor = 0;
    bool receives = false;
    for (const DrawItem& item : after.visible) {
        if (!item.receivesShadows) continue;
        floor = receives ? std::min(floor, item.bounds.min.y) : item.bounds.min.y;
        receives = true;
    }
    const Mat4 worldToClip = after.view.WorldToClip();
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    bool seen = true;
    const auto include = [&](const Bounds& bounds) {
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point = glm::mix(bounds.min, bounds.max, Vec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1));
            // The shadow falls away from the sun, down to the lowest receiver.
            const float drop = receives && toSun.y > 0 ? std::max(point.y - floor, 0.0F) / toSun.y : 0;
            for (const Vec3 end : {point, point - toSun * drop}) {
                const Vec4 clip = worldToClip * Vec4(end, 1);
                if (clip.w <= 1e-4F) {
                    seen = false;
                    return;
                }
                const Vec2 pixel = (Vec2(clip) / clip.w * 0.5F + 0.5F) * Vec2(area.width, area.height);
                low = glm::min(low, pixel);
                high = glm::max(high, pixel);
            }
        }
    };
    const auto changed = [&](const auto& from, const auto& to) {
        for (const auto& entry : from) {
            if (std::ranges::find(to, entry) == to.end()) include(entry.bounds);
        }
    };
    if (!lively.IsEmpty()) include(lively);
    changed(before.visible, after.visible);
    changed(after.visible, before.visible);
    changed(before.casters, after.casters);
    changed(after.casters, before.casters);
    if (!seen || (receives && toSun.y < 0.05F)) return std::nullopt;
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(low - kMarginPixels)), 0);
    const glm::ivec2 end = glm::min(glm::ivec2(glm::ceil(high + kMarginPixels)), glm::ivec2(area.width, area.height));
    const glm::ivec2 size = glm::max(end - first, 0);
    if (static_cast<float>(size.x) * static_cast<float>(size.y) >
        kLargestShare * static_cast<float>(area.width) * static_cast<float>(area.height)) {
        return std::nullopt;
    }
    return Viewport{area.x + first.x, area.y + first.y, size.x, size.y};
}

// Where the list shows what changes with time alone: gold, which shines, and particles.
Bounds LivelyBounds(const DrawList& list) {
    Bounds bounds;
    for (const DrawItem& item : list.visible) {
        if (item.material.look == Look::Gold) bounds.Include(item.bounds);
    }
    std::vector<ParticleQuad> quads;
    for (const ParticleSystem* system : list.particles) system->AppendQuads(quads);
    for (const ParticleQuad& quad : quads) {
        const float reach = glm::length(quad.size) / 2;
        bounds.Include(quad.position - Vec3(reach));
        bounds.Include(quad.position + Vec3(reach));
    }
    return bounds;
}

// The list with its opaque models merged into one mesh for each material. A preview is painted once and kept, so
// a truck of a dozen parts is worth one draw rather than a dozen; see-through parts keep their order apart.
DrawList Merged(const DrawList& list) {
    DrawList merged = list;
    merged.visible.clear();
    std::vector<std::pair<DrawItem, Mesh>> groups;
    for (const DrawItem& item : list.visible) {
        if (item.material.IsSeeThrough() || !item.mesh->translucent.empty()) {
            merged.visible.push_back(item);
            continue;
        }
        auto group = std::ranges::find_if(groups, [&](const auto& entry) {
            return entry.first.material == item.material && entry.first.receivesShadows == item.receivesShadows;
        });
        if (group == groups.end()) {
            group = groups.insert(groups.end(),
                                  {{.material = item.material, .receivesShadows = item.receivesShadows}, Mesh()});
        }
        group->second.Append(*item.mesh, item.pose);
        group->first.bounds.Include(item.bounds);
    }
    for (auto& [item, mesh] : groups) {
        item.mesh = std::make_shared<const Mesh>(std::move(mesh));
        merged.visible.push_back(std::move(item));
    }
    return merged;
}

// The part of the view's clip space that `clip`, a rectangle of its area, shows, with a margin for rounding.
Rect Seen(const Viewport& clip, const Viewport& area) {
    constexpr float kMarginPixels = 2;
    const Vec2 size(area.width, area.height);
    const Vec2 low = Vec2(clip.x - area.x, clip.y - area.y) - kMarginPixels;
    const Vec2 high = Vec2(clip.x - area.x + clip.width, clip.y - area.y + clip.height) + kMarginPixels;
    return {low / size * 2.0F - 1.0F, high / size * 2.0F - 1.0F};
}

// The state in which the passes, the sun's map among them, begin.
void BeginPasses() {
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glStencilMask(~0U);
}

void DropUnused(auto& entries) {
    std::erase_if(entries, [](auto& entry) { return !std::exchange(entry.used, false); });
}

}  // namespace

ViewPainter::ViewPainter(RenderStats& stats) : _stats(stats), _shadows(stats), _surfaces(stats), _screen(stats) {}

std::optional<Viewport> ViewPainter::Plan(const DrawList& list, const QualityLevel& quality, const gpu::Target& target,
                                          const Viewport& area) {
    Still* still = FindStill(list, quality, target, area);
    _planned.push_back(still);
    if (still == nullptr) return std::nullopt;
    still->livelyNow = LivelyBounds(list);
    const bool known = still->replaces ? still->picture.has_value() : still->seen;
    still->changed = known ? Changes(*still, list, quality, still->livelyNow) : std::nullopt;
    // Drawn whole as the camera moves or as most of the view changes, or in a large part, as an item flies or is
    // crunched: each such picture is seen for a frame only. What moves for longer, as something that lives far from
    // something else, is drawn with all its samples after a while; and a part as small as where the carpenter saws,
    // who never stops, always is.
    constexpr int kMostRoughFrames = 180;
    constexpr double kLargePart = 0.1;
    const bool moved = still->seen && !(still->list.view == list.view);
    const bool stirred = known && !still->changed && SameSetting(still->list, list);
    const bool large = still->changed && static_cast<double>(AreaOf(*still->changed)) >
                                             kLargePart * static_cast<double>(AreaOf(still->area));
    if (!moved && !stirred && !large) still->roughFrames = 0;
    const bool moving = still->replaces && still->roughFrames < kMostRoughFrames;
    // As its camera moves, every pixel changes, and it is drawn whole at half its size too. A view that stands still
    // while most of it changes keeps its size: what stands in it would be soft for as long as the rest moves.
    still->small = moving && !quality.fullSizeWhileMoving && moved;
    still->rough = still->small ||
                   (moving && quality.multisampled && !quality.multisampledWhileMoving && (moved || stirred || large));
    if (still->rough) ++still->roughFrames;
    // The kept picture remembers where it was drawn roughly, and the first frame that changes less draws that anew
    // with all its samples, with what changes then.
    if (!still->changed) {
        still->roughPart.reset();
    } else if (still->rough) {
        still->roughPart = Covering(still->roughPart.value_or(Viewport{}), *still->changed);
    } else if (still->roughPart) {
        still->changed = Covering(*still->changed, *std::exchange(still->roughPart, std::nullopt));
    }
    return still->changed;
}

void ViewPainter::Paint(const DrawList& list, const QualityLevel& quality, const gpu::Target& target,
                        const Viewport& area, const std::optional<Viewport>& redrawn) {
    glDisable(GL_SCISSOR_TEST);
    if (_painted == _planned.size()) Plan(list, quality, target, area);
    Still* still = _planned[_painted++];
    const auto small = [](const Still* view) { return view != nullptr && view->small; };
    if (!list.visible.empty() && std::ranges::none_of(_planned, small)) {
        Drop(Serves::Small);
    } else if (std::ranges::all_of(_planned, small)) {
        Drop(Serves::Bands);
    }
    if (still != nullptr && still->changed) {
        if (still->replaces) {
            PaintChanges(*still, list, quality, target, redrawn);
        } else {
            PaintOver(*still, list, quality, target, redrawn);
        }
        return;
    }
    if (still != nullptr && still->small && !list.visible.empty()) {
        PaintSmall(list, quality, target, area);
    } else if (!quality.multisampled || list.visible.empty()) {
        RunPasses(list, quality, target, area, false);
    } else if (still != nullptr && still->rough) {
        PaintRoughly(list, quality, target, area);
    } else if (list.backdrop && SizeOf(area) == target.Dimensions()) {
        PaintAlone(list, quality, target);
    } else {
        const gpu::Target& layer = ScratchTarget(SizeOf(area), Layout::Color);
        PaintAlone(list, quality, layer);
        Compose(layer, target, area, Vec4(1));
    }
    if (still != nullptr) {
        // Kept only once the view has stood still for a frame: a moving one changes everywhere.
        still->seen = true;
        if (still->replaces && SameSetting(still->list, list)) {
            if (!still->picture) still->picture.emplace(SizeOf(area), Layout::Color);
            target.CopyTo(*still->picture, {area.x, area.y}, {0, 0}, SizeOf(area));
        } else {
            still->picture.reset();
        }
        if (still->rough) still->roughPart = area;
        if (still->small) {
            still->shadowsFrom = _shadows.WorldToMap(list, quality);
        } else {
            const std::optional<ShadowMap> shadows = _shadows.Draw(list, quality);
            still->shadowsFrom = shadows ? std::optional(shadows->worldToMap) : std::nullopt;
        }
        still->lively = LivelyBounds(list);
        still->list = list;
    }
    target.Bind();
}

// The rectangle that has changed since the last picture; none when the view has moved, the sun's map is laid
// differently, or most of the picture has changed.
std::optional<Viewport> ViewPainter::Changes(const Still& still, const DrawList& list, const QualityLevel& quality,
                                             const Bounds& lively) {
    const Viewport& area = still.area;
    if (!SameSetting(still.list, list)) return std::nullopt;
    const bool same = still.list.visible == list.visible && still.list.casters == list.casters;
    Bounds livelyEither = lively;
    if (!still.lively.IsEmpty()) livelyEither.Include(still.lively);
    std::optional<Viewport> changed = same && livelyEither.IsEmpty()
                                          ? Viewport{area.x, area.y, 0, 0}
                                          : ChangedRectangle(still.list, list, livelyEither, area);
    if (!changed || same) return changed;
    BeginPasses();
    const std::optional<ShadowMap> shadows = _shadows.Draw(list, quality);
    for (const GLenum state : {GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(state);
    if (shadows ? std::optional(shadows->worldToMap) != still.shadowsFrom : still.shadowsFrom.has_value()) {
        return std::nullopt;
    }
    return changed;
}

// Lays the last picture on the target within what the frame draws anew, and draws anew the rectangle that has
// changed since.
void ViewPainter::PaintChanges(Still& still, const DrawList& list, const QualityLevel& quality,
                               const gpu::Target& target, const std::optional<Viewport>& redrawn) {
    const Viewport& area = still.area;
    const Viewport changed = *still.changed;
    // Drawn in parts, the view is copied and drawn anew in each, and keeps what the part has drawn anew.
    const Viewport restored = redrawn ? Overlap(*redrawn, area) : area;
    if (!IsEmpty(restored)) {
        const gpu::Size corner{restored.x, restored.y};
        still.picture->CopyTo(target, corner - gpu::Size(area.x, area.y), corner, SizeOf(restored));
        _stats.Count(0);
    }
    const Viewport drawn = redrawn ? Overlap(changed, *redrawn) : changed;
    if (!IsEmpty(drawn)) {
        const gpu::Size corner{drawn.x, drawn.y};
        if (still.rough) {
            PaintRoughly(list, quality, target, drawn);
        } else if (quality.multisampled) {
            PaintMultisampled(list, quality, target, area, drawn);
        } else {
            RunPasses(list, quality, target, area, false, drawn);
        }
        target.CopyTo(*still.picture, corner, corner - gpu::Size(area.x, area.y), SizeOf(drawn));
    }
    still.list = list;
    still.lively = still.livelyNow;
    target.Bind();
}

// Draws a view that is laid over what was there within what the frame draws anew, all of which the views under it
// have drawn anew.
void ViewPainter::PaintOver(Still& still, const DrawList& list, const QualityLevel& quality, const gpu::Target& target,
                            const std::optional<Viewport>& redrawn) {
    const Viewport& area = still.area;
    const Viewport drawn = redrawn ? Overlap(*redrawn, area) : area;
    if (!IsEmpty(drawn)) {
        if (!quality.multisampled || list.visible.empty()) {
            RunPasses(list, quality, target, area, false, drawn);
        } else {
            const gpu::Target& layer = ScratchTarget(SizeOf(area), Layout::Color);
            PaintAlone(list, quality, layer);
            glEnable(GL_SCISSOR_TEST);
            glScissor(drawn.x, drawn.y, drawn.width, drawn.height);
            Compose(layer, target, area, Vec4(1));
            glDisable(GL_SCISSOR_TEST);
        }
    }
    still.list = list;
    still.lively = still.livelyNow;
    target.Bind();
}

// A view is kept when it wholly replaces its area, which its backdrop clears; a multisampled one only when it
// fills the target, as it is otherwise laid over what was there. One that is laid over what was there keeps no
// picture, but what it showed, so that it may be drawn only where the frame is drawn anew.
ViewPainter::Still* ViewPainter::FindStill(const DrawList& list, const QualityLevel& quality, const gpu::Target& target,
                                           const Viewport& area) {
    const bool replaces = list.backdrop && (!quality.multisampled || SizeOf(area) == target.Dimensions());
    if (replaces && list.visible.empty()) return nullptr;
    // Each camera finds its own, as they come in the same order every frame.
    auto still = std::ranges::find_if(_still, [&](const Still& entry) {
        return !entry.used && entry.quality == quality && entry.area == area && entry.replaces == replaces;
    });
    if (still == _still.end()) {
        still = _still.insert(_still.end(), {.list = {}, .quality = quality, .area = area, .replaces = replaces});
    }
    still->used = true;
    return &*still;
}

void ViewPainter::PaintKept(DrawList list, const QualityLevel& quality, const gpu::Target& target, const Viewport& area,
                            Vec4 tint) {
    const bool still = std::ranges::none_of(list.visible, [](auto& item) { return item.material.look == Look::Gold; });
    const auto shows = [&](const Kept& entry) {
        return entry.quality == quality && entry.target.Dimensions() == SizeOf(area) &&
               entry.list.visible == list.visible;
    };
    auto kept = FindKept(list, quality, SizeOf(area));
    if (kept == _kept.end() && still && !_exact) kept = FindStretched(list, quality, SizeOf(area));
    if (kept == _kept.end()) {
        ++_keptPaints;
        // A preview that turns, or shines, shows the models of the last frame anew: it keeps its picture, and from
        // then on its merged meshes.
        DrawList merged;
        kept = std::ranges::find_if(_kept, [&](const Kept& entry) { return !entry.used && shows(entry); });
        if (kept == _kept.end()) {
            merged = Merged(list);
            kept = _kept.insert(_kept.end(),
                                {gpu::Target(SizeOf(area), Layout::ColorDepth), std::move(list), {}, quality});
        } else {
            kept->list = std::move(list);
            if (kept->merged.empty()) kept->merged = Merged(kept->list).visible;
            merged = kept->list;
            merged.visible = kept->merged;
        }
        const bool scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
        std::array<GLint, 4> scissor{};
        glGetIntegerv(GL_SCISSOR_BOX, scissor.data());
        PaintAlone(merged, quality, kept->target);
        glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
        if (scissored) glEnable(GL_SCISSOR_TEST);
    }
    kept->used = true;
    kept->asked = SizeOf(area);
    Compose(kept->target, target, area, Vec4(Vec3(tint) * tint.a, tint.a));
    target.Bind();
}

// The picture of a still preview, painted at this size from the same place. Gold shines as time passes.
std::list<ViewPainter::Kept>::iterator ViewPainter::FindKept(const DrawList& list, const QualityLevel& quality,
                                                             gpu::Size size) {
    const bool still = std::ranges::none_of(list.visible, [](auto& item) { return item.material.look == Look::Gold; });
    if (!still) return _kept.end();
    return std::ranges::find_if(_kept, [&](const Kept& entry) {
        return entry.quality == quality && entry.target.Dimensions() == size && entry.list.visible == list.visible &&
               entry.list.view.WorldToClip() == list.view.WorldToClip();
    });
}

bool ViewPainter::KeepsPictureOf(const DrawList& list, const QualityLevel& quality, const Viewport& area) {
    const auto kept = FindKept(list, quality, SizeOf(area));
    if (kept == _kept.end()) return false;
    kept->used = true;
    return true;
}

// A still preview that grows or shrinks, as its card pops up, lays its last picture over its new area until the area
// keeps its size for a frame; and one that has settled at a new size waits so while two have been painted anew in
// this frame. A screen of previews that opens so costs a few paints a frame, not all of them in every frame it moves.
// A picture is stretched to half as large again at most, so that it never shows blurred.
std::list<ViewPainter::Kept>::iterator ViewPainter::FindStretched(const DrawList& list, const QualityLevel& quality,
                                                                  gpu::Size size) {
    constexpr int kPaintsAFrame = 2;
    return std::ranges::find_if(_kept, [&](const Kept& entry) {
        const gpu::Size has = entry.target.Dimensions();
        return !entry.used && entry.quality == quality && entry.list.visible == list.visible &&
               entry.list.view.worldToView == list.view.worldToView && has.x * 3 >= size.x * 2 &&
               has.y * 3 >= size.y * 2 && (entry.asked != size || _keptPaints >= kPaintsAFrame);
    });
}

void ViewPainter::EndFrame(bool painted) {
    _keptPaints = 0;
    _planned.clear();
    _painted = 0;
    if (painted) {
        // A view that changes on beats, as a pet walks, is drawn in every other frame, while the interface changes
        // in those between: its bands would be freed and made anew, at a cost in time, and the heap does not give
        // all of them back.
        constexpr int kIdleFrames = 30;
        std::erase_if(_scratch, [](Scratch& entry) { return ++entry.idle > kIdleFrames; });
        if (_smallShadows && ++_smallShadowsIdle > kIdleFrames) _smallShadows.reset();
    }
    DropUnused(_kept);
    DropUnused(_still);
    _surfaces.ReleaseDeadMeshes();
    gpu::Program::ReleaseCompiler();
}

// A view drawn small as it moves has stopped once no view of the frame is drawn so. Its layer and sun's map would
// otherwise wait for thirty painted frames, few and far between at rest, beside the bands of samples that now draw it
// at its size; and they go before those bands are made. The bands go as soon as every view of a frame is drawn small,
// where they would wait for thirty frames beside the small layer and map.
void ViewPainter::Drop(Serves serves) {
    std::erase_if(_scratch, [&](const Scratch& entry) { return entry.serves == serves; });
    if (serves == Serves::Small) _smallShadows.reset();
}

// A picture laid over what was there, as a preview or a multisampled view is, cannot be told from the list, and comes
// with most scenes of models. A scene that is being prepared during a fade may show a gradient behind its models or
// sparks, which its models do not tell either: their programs are linked then too, so that its first frame does not
// wait for the compiler to be built again. Each holds half a megabyte of the driver's, so otherwise only what the list
// shows is linked.
void ViewPainter::Ready(const DrawList& list, const QualityLevel& quality) {
    if (list.visible.empty() && list.particles.empty()) return;
    const bool preparing = _surfaces.Ready(list, _shadows.Ready(list, quality));
    _screen.Ready(preparing || (list.backdrop && list.backdrop->top != list.backdrop->bottom), true);
    if ((preparing || !list.particles.empty()) && !_particles) _particles.emplace(_stats);
}

// One sample a pixel, into the target's own picture with a depth of its own: a layer of its size, copied to it, would
// hold its colours twice, beside the bands of samples.
void ViewPainter::PaintRoughly(const DrawList& list, const QualityLevel& quality, const gpu::Target& target,
                               const Viewport& rows) {
    const bool whole = rows == WholeOf(target);
    RunPasses(list, quality, DepthFor(target), WholeOf(target), true, whole ? std::nullopt : std::optional(rows));
    ++_stats.roughViews;
}

// With one sample a pixel at half the width and height of `area`, stretched over it: a quarter of the pixels to light.
void ViewPainter::PaintSmall(const DrawList& list, const QualityLevel& quality, const gpu::Target& target,
                             const Viewport& area) {
    const gpu::Size size = (SizeOf(area) + 1) / 2;
    const gpu::Target& layer = ScratchTarget(size, Layout::ColorDepth, Serves::Small);
    RunPasses(list, quality, layer, WholeOf(layer), true, std::nullopt, true);
    // Drawn rather than copied: the driver builds a copy that stretches when it is first asked for one, in that frame.
    target.Bind();
    glViewport(area.x, area.y, area.width, area.height);
    _screen.DrawPicture(layer.Picture(), Vec4(1));
    ++_stats.roughViews;
    ++_stats.smallViews;
}

// Replaces the whole target with the list's picture, whose colours are multiplied by their alpha.
void ViewPainter::PaintAlone(const DrawList& list, const QualityLevel& quality, const gpu::Target& target) {
    if (quality.multisampled) {
        PaintMultisampled(list, quality, target, WholeOf(target), WholeOf(target));
    } else {
        RunPasses(list, quality, target, WholeOf(target), true);
    }
}

// The samples of a whole picture would take four times its colour and as much again in depth: 16.7 MiB at 540x960.
// A band of rows at a time, the view laid lower by the rows below the band, gives each pixel the same samples for
// half of that. A multisampled picture is resolved only where it lies, so each band passes through a plain one.
void ViewPainter::PaintMultisampled(const DrawList& list, const QualityLevel& quality, const gpu::Target& target,
                                    const Viewport& area, const Viewport& rows) {
    constexpr int kBands = 2;
    const gpu::Size whole = target.Dimensions();
    const gpu::Size band(whole.x, (whole.y + kBands - 1) / kBands);
    const gpu::Target& samples = ScratchTarget(band, Layout::Multisampled, Serves::Bands);
    const gpu::Target& resolved = ScratchTarget(band, Layout::Color, Serves::Bands);
    for (int low = 0; low < whole.y; low += band.y) {
        const int bottom = std::max(rows.y, low);
        const int top = std::min(rows.y + rows.height, low + band.y);
        if (bottom >= top) continue;
        const Viewport clip{rows.x, bottom - low, rows.width, top - bottom};
        RunPasses(list, quality, samples, {area.x, area.y - low, area.width, area.height}, true, clip);
        const gpu::Size corner(clip.x, clip.y);
        samples.CopyTo(resolved, corner, corner, SizeOf(clip));
        resolved.CopyTo(target, corner, {rows.x, bottom}, SizeOf(clip));
    }
}

void ViewPainter::RunPasses(const DrawList& list, const QualityLevel& quality, const gpu::Target& target,
                            const Viewport& area, bool wipe, const std::optional<Viewport>& clip, bool small) {
    BeginPasses();
    // A picture drawn at half its size has a sun's map of half the size, of its own, so that the map of the view at
    // its size is kept as it was.
    std::optional<ShadowMap> shadowMap;
    if (small) {
        if (!_smallShadows) _smallShadows.emplace(_stats, _shadows);
        _smallShadowsIdle = -1;
        QualityLevel halved = quality;
        halved.shadowMapSize /= 2;
        shadowMap = _smallShadows->Draw(list, halved);
    } else {
        shadowMap = _shadows.Draw(list, quality);
    }
    const ShadowMap* shadows = shadowMap ? &*shadowMap : nullptr;

    target.Bind();
    glViewport(area.x, area.y, area.width, area.height);
    const Viewport& drawn = clip.value_or(area);
    glScissor(drawn.x, drawn.y, drawn.width, drawn.height);
    (SizeOf(area) == target.Dimensions() && !clip ? glDisable : glEnable)(GL_SCISSOR_TEST);
    const Vec4 ground = list.backdrop ? list.backdrop->top : Vec4(0);
    glClearColor(ground.r, ground.g, ground.b, ground.a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (wipe || list.backdrop ? GL_COLOR_BUFFER_BIT : 0));

    _surfaces.LimitTo(clip ? std::optional(Seen(*clip, area)) : std::nullopt);
    _surfaces.DrawOpaque(list, shadows);
    if (list.backdrop && list.backdrop->top != list.backdrop->bottom) {
        glFrontFace(GL_CCW);
        _screen.DrawGradient(list.backdrop->top, list.backdrop->bottom);
    }
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _surfaces.DrawTranslucent(list, shadows);
    _surfaces.LimitTo(std::nullopt);
    _surfaces.DrawOutlines(list);
    if (!list.particles.empty()) {
        if (!_particles) _particles.emplace(_stats);
        _particles->Draw(list);
    }

    glDepthMask(GL_TRUE);
    for (const GLenum state : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(state);
}

void ViewPainter::Compose(const gpu::Target& picture, const gpu::Target& target, const Viewport& area, Vec4 tint) {
    target.Bind();
    glViewport(area.x, area.y, area.width, area.height);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _screen.DrawPicture(picture.Picture(), tint);
    glDisable(GL_BLEND);
}

const gpu::Target& ViewPainter::ScratchTarget(gpu::Size size, Layout layout, Serves serves) {
    auto found = std::ranges::find_if(_scratch, [&](const Scratch& entry) {
        return entry.into == 0 && entry.layout == layout && entry.serves == serves && entry.target.Dimensions() == size;
    });
    if (found == _scratch.end()) {
        found =
            _scratch.insert(_scratch.end(), {.target = gpu::Target(size, layout), .layout = layout, .serves = serves});
    }
    found->idle = -1;
    return found->target;
}

const gpu::Target& ViewPainter::DepthFor(const gpu::Target& target) {
    auto found = std::ranges::find_if(_scratch, [&](const Scratch& entry) { return entry.into == target.Serial(); });
    if (found == _scratch.end()) {
        found = _scratch.insert(
            _scratch.end(),
            {.target = gpu::Target(target.Picture()), .layout = Layout::ColorDepth, .into = target.Serial()});
    }
    found->idle = -1;
    return found->target;
}

}  // namespace engine
