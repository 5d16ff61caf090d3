#include "engine/render/surface_pass.hpp"

#include "engine/core/runtime.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shadow_pass.hpp"
#include "engine/render/surface_shaders.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <limits>
#include <set>
#include <tuple>
#include <utility>

namespace engine {
namespace {

// An outline is drawn this much nearer than its item, so that the floor and the neighbours do not swallow it.
constexpr float kOutlineLift = 0.45F;
// Shadows fade out over this last share of their distance.
constexpr float kShadowFade = 0.12F;
// Ground and walls cover most pixels. From this size on it pays to draw flat faces apart, lit once each; but not when
// the model shows less than this share of the picture, where the second call costs more than the lighting it saves.
constexpr float kLargeModel = 8;
constexpr float kLargeShare = 0.3F;
// A part of the picture drawn anew sets up only the triangles from the first run of this many that may reach it to
// the last, which the scissor would otherwise discard one by one. A mesh is made part by part, so a run lies together.
constexpr std::size_t kPieceTriangles = 64;

// The looks of the models that have loaded showing since a list last had its programs linked, and whether they take
// shadows.
struct Expected {
    std::set<std::pair<Look, bool>> looks;
    bool preparing = false;  // during a fade to their scene
};
RunLocal<Expected> expected;
// The passes of the run.
struct Passes {
    int living = 0;
    int changes = 0;  // made or ended
};
RunLocal<Passes> passes;

Vec3 Rgb(Color color) { return ToVec4(color); }

std::vector<std::uint32_t> AllIndices(const Mesh& mesh) {
    std::vector<std::uint32_t> indices = mesh.opaque;
    indices.insert(indices.end(), mesh.translucent.begin(), mesh.translucent.end());
    return indices;
}

gpu::Geometry Upload(const Mesh& mesh) {
    gpu::Geometry geometry(sizeof(Vertex), {{3, offsetof(Vertex, position)},
                                            {3, offsetof(Vertex, normal)},
                                            {4, offsetof(Vertex, color), gpu::Attribute::Type::UnitByte}});
    geometry.Upload(mesh.vertices, AllIndices(mesh));
    return geometry;
}

std::vector<Bounds> Pieces(const Mesh& mesh) {
    const std::vector<std::uint32_t> indices = AllIndices(mesh);
    std::vector<Bounds> pieces((indices.size() + 3 * kPieceTriangles - 1) / (3 * kPieceTriangles));
    for (std::size_t index = 0; index < indices.size(); ++index) {
        pieces[index / (3 * kPieceTriangles)].Include(mesh.vertices[indices[index]].position);
    }
    return pieces;
}

// Moves the flat triangles to the back, and counts the indices before them.
std::size_t PutFlatLast(Mesh& mesh) {
    std::vector<std::uint32_t> curved;
    std::vector<std::uint32_t> flat;
    for (auto triangle = mesh.opaque.begin(); triangle != mesh.opaque.end(); triangle += 3) {
        const auto agrees = [&](std::uint32_t index) {
            return glm::dot(mesh.vertices[index].normal, mesh.vertices[*triangle].normal) > 0.9999F;
        };
        std::vector<std::uint32_t>& kind = std::all_of(triangle, triangle + 3, agrees) ? flat : curved;
        kind.insert(kind.end(), triangle, triangle + 3);
    }
    std::ranges::copy(flat, std::ranges::copy(curved, mesh.opaque.begin()).out);
    return curved.size();
}

// Factor and offset of the line that is 0 at `from` and 1 at `to`.
Vec2 Ramp(float from, float to) { return Vec2(1, -from) / std::max(to - from, 1e-3F); }

void SetLight(gpu::Program& program, const DrawList& list) {
    const Light& light = list.light;
    const Vec3 toSun = light.TowardsSun();
    program.Set("uToSun", toSun);
    program.Set("uToEye", -list.view.Forward());
    program.Set("uHalfway", glm::normalize(toSun - list.view.Forward() * 0.999F));
    program.Set("uSun", Rgb(light.sun));
    program.Set("uAmbient", (Rgb(light.sky) + Rgb(light.ground)) / 2.0F);
    program.Set("uAmbientTilt", (Rgb(light.sky) - Rgb(light.ground)) / 2.0F);
    program.Set("uFogColor", Rgb(light.fog));
    program.Set("uFogRamp", light.fogEnd > 0 ? Ramp(light.fogStart, light.fogEnd) : Vec2(0));
}

void SetShadows(gpu::Program& program, const ShadowMap& shadows, const Light& light) {
    shadows.depth->Bind(1);
    program.Set("uShadowMap", 1);
    program.Set("uWorldToShadow", shadows.worldToMap);
    program.Set("uShadowTexel", shadows.texelInWorld);
    program.Set("uShadowStep", 1 / static_cast<float>(shadows.depth->Dimensions().x));
    program.Set("uShadowRamp", Ramp(light.shadowDistance * (1 - kShadowFade), light.shadowDistance));
}

std::vector<const DrawItem*> Sorted(const DrawList& list, auto&& wanted, auto&& key) {
    std::vector<const DrawItem*> items;
    for (const DrawItem& item : list.visible) {
        if (wanted(item)) items.push_back(&item);
    }
    std::ranges::stable_sort(items, {}, [&](const DrawItem* item) { return key(*item); });
    return items;
}

// The part of clip space that the box may cover; none when it reaches behind the eye, where it is clipped and cannot be
// told from its corners.
std::optional<Rect> Covered(const Bounds& extent, const Mat4& toClip) {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = glm::mix(extent.min, extent.max, Vec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1));
        const Vec4 clip = toClip * Vec4(point, 1);
        if (clip.w <= 1e-4F) return std::nullopt;
        low = glm::min(low, Vec2(clip) / clip.w);
        high = glm::max(high, Vec2(clip) / clip.w);
    }
    return Rect{low, high};
}

void WriteColor(bool write) {
    const GLboolean flag = write ? GL_TRUE : GL_FALSE;
    glColorMask(flag, flag, flag, flag);
}

}  // namespace

SurfacePass::SurfacePass(RenderStats& stats) : _stats(stats) {
    ++passes->living;
    ++passes->changes;
}

SurfacePass::~SurfacePass() {
    --passes->living;
    ++passes->changes;
}

int SurfacePass::Changes() { return passes->changes; }

void SurfacePass::DrawOpaque(const DrawList& list, const ShadowMap* shadows) {
    const auto opaque = [](const DrawItem& item) { return !item.material.IsSeeThrough(); };
    // Near things first and wide ones, like the ground, last: a hidden pixel is never lit.
    const auto farSide = [&](const DrawItem& item) {
        return list.view.DepthOf(item.bounds.Center()) + glm::length(item.bounds.Size()) / 2;
    };
    for (const DrawItem* item : Sorted(list, opaque, farSide)) {
        if (item->material.look == Look::Painted && glm::length(item->bounds.Size()) > kLargeModel &&
            CoversMuch(item->bounds, list.view.WorldToClip())) {
            Draw(*item, Range::Curved, list, shadows);
            Draw(*item, Range::Flat, list, shadows);
        } else {
            Draw(*item, Range::Opaque, list, shadows);
        }
    }
}

void SurfacePass::DrawTranslucent(const DrawList& list, const ShadowMap* shadows) {
    const auto translucent = [](const DrawItem& item) {
        return item.material.IsSeeThrough() || !item.mesh->translucent.empty();
    };
    const auto nearness = [&](const DrawItem& item) { return -list.view.DepthOf(item.bounds.Center()); };
    for (const DrawItem* item : Sorted(list, translucent, nearness)) {
        if (item->material.IsSeeThrough() && !item->convex) {
            // Depth first, so that only the nearest skin shows and not every part inside it.
            WriteColor(false);
            glDepthMask(GL_TRUE);
            Draw(*item, Range::All, list, shadows);
            WriteColor(true);
        }
        glDepthMask(GL_FALSE);
        Draw(*item, item->material.IsSeeThrough() ? Range::All : Range::Translucent, list, shadows);
    }
}

void SurfacePass::DrawOutlines(const DrawList& list) {
    if (list.outlines.empty()) return;
    if (!_outline) _outline.emplace(shaders::kOutlineVertex, shaders::kOutlineFragment);
    _outline->Use();
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    int mark = 0;
    for (const OutlinedGroup& group : list.outlines) {
        // The group marks its own pixels; its swollen hull then shows only round them, and once in each.
        constexpr int kMarks = 255;
        mark = mark % kMarks + 1;
        glStencilFunc(GL_NOTEQUAL, mark, kMarks);
        _outline->Set("uColor", group.color);
        if (group.overAll) glDisable(GL_DEPTH_TEST);
        WriteColor(false);
        DrawSilhouette(group, list.view, 0);
        WriteColor(true);
        DrawSilhouette(group, list.view, group.width);
        if (group.overAll) glEnable(GL_DEPTH_TEST);
    }
    glDisable(GL_STENCIL_TEST);
}

void SurfacePass::DrawSilhouette(const OutlinedGroup& group, const View& view, float width) {
    _outline->Set("uProjection", view.projection);
    _outline->Set("uWidth", 2 * width / view.screenSize);
    _outline->Set("uLift", kOutlineLift);
    for (const DrawItem& item : group.items) {
        const Mat4 toView = view.worldToView * item.pose;
        _outline->Set("uToView", toView);
        _outline->Set("uNormalToView", NormalMatrix(toView));
        Uploaded& uploaded = Find(item.mesh);
        if (!uploaded.hull) uploaded.hull = Upload(item.mesh->Welded());
        glFrontFace(Mirrors(item.pose) ? GL_CCW : GL_CW);
        // The far side of a hull reaches furthest out.
        glCullFace(width > 0 ? GL_FRONT : GL_BACK);
        uploaded.hull->Draw(0, item.mesh->opaque.size() + item.mesh->translucent.size());
        _stats.Count(item.mesh->TriangleCount());
    }
    glCullFace(GL_BACK);
}

void SurfacePass::Expect(Look look, bool receivesShadows, bool preparing) {
    expected->looks.insert({look, receivesShadows});
    expected->preparing = expected->preparing || preparing;
}

// A painted model is drawn in curved and flat parts once it is large and near, as the ground and the street are, which
// take shadows: the program of its flat part is linked with the other, and for every painted model of a scene that is
// being prepared, whose first frame is waited for.
bool SurfacePass::Ready(const DrawList& list, int shadowTaps) {
    const Expected coming = std::exchange(*expected, {});
    const auto link = [&](Look look, bool receives) {
        const int taps = receives && look != Look::Unlit ? shadowTaps : 0;
        ProgramFor(look, false, taps);
        if (look == Look::Painted && (receives || coming.preparing)) ProgramFor(look, true, taps);
    };
    for (const DrawItem& item : list.visible) link(item.material.look, item.receivesShadows);
    for (const auto& [look, receives] : coming.looks) link(look, receives);
    if (!list.outlines.empty() && !_outline) _outline.emplace(shaders::kOutlineVertex, shaders::kOutlineFragment);
    return coming.preparing;
}

void SurfacePass::ReleaseDeadMeshes() {
    std::erase_if(_meshes, [](const auto& entry) { return entry.second.source.expired(); });
}

void SurfacePass::Prepare(const DrawItem& item, Range range, const DrawList& list, const ShadowMap* shadows) {
    const Material& material = item.material;
    const bool shadowed = shadows != nullptr && item.receivesShadows && material.look != Look::Unlit;
    gpu::Program& program = ProgramFor(material.look, range == Range::Flat, shadowed ? shadows->taps : 0);
    program.Use();
    SetLight(program, list);
    if (shadowed) SetShadows(program, *shadows, list.light);
    program.Set("uWorldToClip", list.view.WorldToClip());
    program.Set("uDepthPlane", glm::transpose(list.view.worldToView)[2]);
    program.Set("uPose", item.pose);
    program.Set("uNormalToWorld", NormalMatrix(item.pose));
    program.Set("uTint", ToVec4(material.color));
    program.Set("uOwnColors", material.look == Look::Plain ? 0.0F : 1.0F);
    program.Set("uTime", list.time);
    // The world is left-handed, which turns the usual winding round.
    glFrontFace(Mirrors(item.pose) ? GL_CCW : GL_CW);
}

gpu::Program& SurfacePass::ProgramFor(Look look, bool flat, int shadowTaps) {
    // A plain model is drawn as a painted one of a single colour.
    if (look == Look::Plain) look = Look::Painted;
    const auto known = _programs.find({look, flat, shadowTaps});
    if (known != _programs.end()) return known->second;
    std::string defines = "#define TAPS " + std::to_string(shadowTaps) + "\n";
    if (look == Look::Unlit) defines += "#define UNLIT\n";
    if (look == Look::Gold) defines += "#define GOLD\n";
    if (flat) defines += "#define FLAT\n";
    const std::string prelude = defines + shaders::kSurfaceLight;
    return _programs.try_emplace({look, flat, shadowTaps}, shaders::kSurfaceVertex, shaders::kSurfaceFragment, prelude)
        .first->second;
}

void SurfacePass::Draw(const DrawItem& item, Range range, const DrawList& list, const ShadowMap* shadows) {
    Uploaded& uploaded = Find(item.mesh);
    if (!uploaded.surface) {
        // A batch's merged surface, megabytes in a street, is sorted in place and then holds only its indices, which
        // tell what to draw; any other mesh is shared with the models and read again, so a copy is sorted.
        const bool emptied = item.uploadOnly && passes->living == 1;
        std::optional<Mesh> copy;
        Mesh& sorted = emptied ? const_cast<Mesh&>(*item.mesh) : copy.emplace(*item.mesh);
        uploaded.curvedIndices = PutFlatLast(sorted);
        uploaded.surface = Upload(sorted);
        uploaded.extent = sorted.Extent();
        uploaded.pieces = Pieces(sorted);
        if (emptied) std::vector<Vertex>().swap(sorted.vertices);
    }
    const Mat4 toClip = list.view.WorldToClip() * item.pose;
    if (Unseen(uploaded.extent, toClip)) return;
    std::size_t first = 0;
    std::size_t end = item.mesh->opaque.size();
    if (range == Range::Curved) end = uploaded.curvedIndices;
    if (range == Range::Flat) first = uploaded.curvedIndices;
    if (range == Range::Translucent) first = end;
    if (range == Range::Translucent || range == Range::All) end += item.mesh->translucent.size();
    if (_seen) std::tie(first, end) = SeenStretch(uploaded, first, end, toClip);
    if (first == end) return;

    Prepare(item, range, list, shadows);
    uploaded.surface->Draw(first, end - first);
    _stats.Count((end - first) / 3);
}

bool SurfacePass::Unseen(const Bounds& extent, const Mat4& toClip) const {
    if (!_seen || extent.IsEmpty()) return false;
    const std::optional<Rect> covered = Covered(extent, toClip);
    return covered &&
           (glm::any(glm::lessThan(covered->max, _seen->min)) || glm::any(glm::greaterThan(covered->min, _seen->max)));
}

std::pair<std::size_t, std::size_t> SurfacePass::SeenStretch(const Uploaded& uploaded, std::size_t first,
                                                             std::size_t end, const Mat4& toClip) const {
    constexpr std::size_t kPieceIndices = 3 * kPieceTriangles;
    std::size_t low = end;
    std::size_t high = first;
    for (std::size_t piece = first / kPieceIndices; piece * kPieceIndices < end; ++piece) {
        if (Unseen(uploaded.pieces[piece], toClip)) continue;
        low = std::min(low, std::max(first, piece * kPieceIndices));
        high = std::max(high, std::min(end, (piece + 1) * kPieceIndices));
    }
    return {low, std::max(low, high)};
}

bool SurfacePass::CoversMuch(const Bounds& bounds, const Mat4& worldToClip) const {
    // Measured against the whole picture, not the part drawn now, so that a part drawn anew is lit exactly as the
    // whole.
    const std::optional<Rect> covered = Covered(bounds, worldToClip);
    if (!covered) return true;
    const Rect picture{Vec2(-1), Vec2(1)};
    const Rect shown = covered->Intersection(picture);
    return !shown.IsEmpty() && shown.Size().x * shown.Size().y > kLargeShare * picture.Size().x * picture.Size().y;
}

SurfacePass::Uploaded& SurfacePass::Find(const std::shared_ptr<const Mesh>& mesh) {
    Uploaded& uploaded = _meshes[mesh.get()];
    // A new mesh may live at a dead one's address.
    if (uploaded.source.expired()) uploaded = {.source = mesh};
    return uploaded;
}

}  // namespace engine
