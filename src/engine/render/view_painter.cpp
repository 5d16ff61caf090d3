#include "engine/render/view_painter.hpp"

#include "engine/render/quality.hpp"
#include "engine/render/renderer.hpp"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {
namespace {

using Layout = gpu::Target::Layout;

gpu::Size SizeOf(const Viewport& area) { return {area.width, area.height}; }

Viewport WholeOf(const gpu::Target& target) { return {0, 0, target.Dimensions().x, target.Dimensions().y}; }

bool operator==(const Viewport& a, const Viewport& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Whether the two lists give the same pixels. Only the gold look and particles change with time.
bool SamePicture(const DrawList& a, const DrawList& b) {
    return a.view == b.view && a.light == b.light && a.backdrop == b.backdrop && a.visible == b.visible &&
           a.casters == b.casters && a.outlines == b.outlines;
}

bool Timeless(const DrawList& list) {
    return list.particles.empty() &&
           std::ranges::none_of(list.visible, [](const DrawItem& item) { return item.material.look == Look::Gold; });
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

void DropUnused(auto& entries) {
    std::erase_if(entries, [](auto& entry) { return !std::exchange(entry.used, false); });
}

}  // namespace

ViewPainter::ViewPainter(RenderStats& stats) : _stats(stats), _shadows(stats), _surfaces(stats), _screen(stats) {}

void ViewPainter::Paint(const DrawList& list, const QualityLevel& quality, const gpu::Target& target,
                        const Viewport& area) {
    Still* still = FindStill(list, quality, target, area);
    if (still != nullptr && still->picture) {
        still->picture->CopyTo(target, {0, 0}, {area.x, area.y}, SizeOf(area));
        _stats.Count(0);
        target.Bind();
        return;
    }
    if (!quality.multisampled || list.visible.empty()) {
        RunPasses(list, quality, target, area, false);
    } else if (list.backdrop && SizeOf(area) == target.Dimensions()) {
        PaintAlone(list, quality, target);
    } else {
        const gpu::Target& layer = ScratchTarget(SizeOf(area), Layout::Color);
        PaintAlone(list, quality, layer);
        Compose(layer, target, area, Vec4(1));
    }
    if (still != nullptr && still->frames == 2) {
        still->picture.emplace(SizeOf(area), Layout::Color);
        target.CopyTo(*still->picture, {area.x, area.y}, {0, 0}, SizeOf(area));
    }
    target.Bind();
}

// A view is kept when it wholly replaces its area, which its backdrop clears; a multisampled one only when it
// fills the target, as it is otherwise laid over what was there.
ViewPainter::Still* ViewPainter::FindStill(const DrawList& list, const QualityLevel& quality, const gpu::Target& target,
                                           const Viewport& area) {
    const bool replaces = list.backdrop && (!quality.multisampled || SizeOf(area) == target.Dimensions());
    if (!replaces || list.visible.empty() || !Timeless(list)) return nullptr;
    auto still = std::ranges::find_if(_still, [&](const Still& entry) {
        return !entry.used && entry.quality == quality && entry.area == area && SamePicture(entry.list, list);
    });
    if (still == _still.end()) {
        still = _still.insert(_still.end(), {.list = list, .quality = quality, .area = area});
    }
    still->used = true;
    ++still->frames;
    return &*still;
}

void ViewPainter::PaintKept(DrawList list, const QualityLevel& quality, const gpu::Target& target, const Viewport& area,
                            Vec4 tint) {
    const bool still = std::ranges::none_of(list.visible, [](auto& item) { return item.material.look == Look::Gold; });
    auto kept = std::ranges::find_if(_kept, [&](const Kept& entry) {
        return still && entry.quality == quality && entry.target.Dimensions() == SizeOf(area) &&
               entry.list.visible == list.visible && entry.list.view.WorldToClip() == list.view.WorldToClip();
    });
    if (kept == _kept.end()) {
        const bool scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
        std::array<GLint, 4> scissor{};
        glGetIntegerv(GL_SCISSOR_BOX, scissor.data());
        kept = _kept.insert(_kept.end(), {gpu::Target(SizeOf(area), Layout::ColorDepth), std::move(list), quality});
        PaintAlone(Merged(kept->list), quality, kept->target);
        glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
        if (scissored) glEnable(GL_SCISSOR_TEST);
    }
    kept->used = true;
    Compose(kept->target, target, area, Vec4(Vec3(tint) * tint.a, tint.a));
    target.Bind();
}

void ViewPainter::EndFrame() {
    DropUnused(_scratch);
    DropUnused(_kept);
    DropUnused(_still);
    _surfaces.ReleaseDeadMeshes();
}

// Replaces the whole target with the list's picture, whose colours are multiplied by their alpha.
void ViewPainter::PaintAlone(const DrawList& list, const QualityLevel& quality, const gpu::Target& target) {
    const gpu::Target& first = quality.multisampled ? ScratchTarget(target.Dimensions(), Layout::Multisampled) : target;
    RunPasses(list, quality, first, WholeOf(target), true);
    if (quality.multisampled) first.CopyTo(target);
}

void ViewPainter::RunPasses(const DrawList& list, const QualityLevel& quality, const gpu::Target& target,
                            const Viewport& area, bool wipe) {
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glStencilMask(~0U);
    const std::optional<ShadowMap> shadowMap = _shadows.Draw(list, quality);
    const ShadowMap* shadows = shadowMap ? &*shadowMap : nullptr;

    target.Bind();
    glViewport(area.x, area.y, area.width, area.height);
    glScissor(area.x, area.y, area.width, area.height);
    (SizeOf(area) == target.Dimensions() ? glDisable : glEnable)(GL_SCISSOR_TEST);
    const Vec4 ground = list.backdrop ? list.backdrop->top : Vec4(0);
    glClearColor(ground.r, ground.g, ground.b, ground.a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (wipe || list.backdrop ? GL_COLOR_BUFFER_BIT : 0));

    _surfaces.DrawOpaque(list, shadows);
    if (list.backdrop && list.backdrop->top != list.backdrop->bottom) {
        glFrontFace(GL_CCW);
        _screen.DrawGradient(list.backdrop->top, list.backdrop->bottom);
    }
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _surfaces.DrawTranslucent(list, shadows);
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

const gpu::Target& ViewPainter::ScratchTarget(gpu::Size size, Layout layout) {
    auto found = std::ranges::find_if(
        _scratch, [&](const Scratch& entry) { return entry.layout == layout && entry.target.Dimensions() == size; });
    if (found == _scratch.end()) found = _scratch.insert(_scratch.end(), {gpu::Target(size, layout), layout});
    found->used = true;
    return found->target;
}

}  // namespace engine
