/*
 * Fits a depth map, seen from the sun, round the casters that can shade what the view shows, and
 * repaints only the texels that changed. PlaceFor chooses the casters and the map's area; Draw
 * compares them with what the map already holds and calls Paint only when they differ. WorldToMap
 * goes through the same placing without drawing, so both give the same matrix for the same list
 * and quality. ShadowReach makes a wider form of the same test on single casters.
 */
#include "engine/render/shadow_pass.hpp"

#include "engine/render/quality.hpp"
#include "engine/render/renderer.hpp"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Paint has already brought the vertices to clip space, so casters with different poses share one
// draw.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
void main() { gl_Position = vec4(aPosition, 1.0); })";
// Only depth is wanted, and that is written without any output here.
constexpr const char* kFragment = "void main() {}";

// The map's rim stays empty, so that whatever lies beyond it is lit.
constexpr int kRim = 2;
// A small scene would otherwise get texels so fine that its shadows turned hard.
constexpr float kFinestTexel = 0.016F;

// The part of the view's frustum, as far as shadows reach, that lies between two heights; in the sun's space.
Bounds ViewedStretch(const DrawList& list, float low, float high, const Mat4& worldToSun) {
    // The corners of a frustum cut by two heights all lie on its edges, so walking the twelve
    // edges finds the bounds.
    const std::array<Vec3, 8> corners = list.view.Corners(list.light.shadowDistance);
    Bounds stretch;
    for (int corner = 0; corner < 8; ++corner) {
        for (const int axis : {1, 2, 4}) {
            // Each bit of a corner's index is one axis. Joining a corner only to those with one
            // more bit set visits each edge once: corner 0 leads to 1, 2 and 4, corner 7 to none.
            if ((corner & axis) != 0) continue;
            const Vec3 from = corners[corner];
            const Vec3 to = corners[corner | axis];
            if (std::max(from.y, to.y) < low || std::min(from.y, to.y) > high) continue;
            for (Vec3 end : {from, to}) {
                const float height = std::clamp(end.y, low, high);
                // An end outside the heights slides along its edge to the limit: from y 10 to y -2
                // with low at 0, the share is 10/12. The divisor is not zero, since a level edge
                // outside the heights was skipped above.
                if (height != end.y) end = glm::mix(from, to, (height - from.y) / (to.y - from.y));
                stretch.Include(Vec3(worldToSun * Vec4(end, 1)));
            }
        }
    }
    return stretch;
}

// Whether a caster stands between the sun and any of the stretch.
bool Shades(const Bounds& caster, const Bounds& stretch) {
    // Depth grows away from the sun. There is no test against the stretch's near side, because a
    // caster shades it from any distance before it.
    return caster.min.x < stretch.max.x && caster.max.x > stretch.min.x && caster.min.y < stretch.max.y &&
           caster.max.y > stretch.min.y && caster.min.z < stretch.max.z;
}

// Sizes come in steps and the corner lies on a whole texel, so that edges do not crawl as things move.
Bounds Steadied(const Bounds& area, int mapSize) {
    constexpr float kStepsPerDoubling = 4;
    constexpr float kDepthStep = 4;
    const auto texels = static_cast<float>(mapSize);
    // Eight texels are held back: two for the rim on each side, and the rest for the corner's
    // rounding down to a whole texel.
    const Vec2 needed = glm::max(Vec2(area.Size()) / (texels - 4 * kRim), kFinestTexel);
    // Four sizes to each doubling: 30 units on a map of 1024 need 0.0295 a texel and get 0.03125,
    // so the map spans 32 units until the area outgrows that step.
    const Vec2 texel = glm::exp2(glm::ceil(glm::log2(needed) * kStepsPerDoubling) / kStepsPerDoubling);
    const Vec2 corner = (glm::floor(Vec2(area.min) / texel) - static_cast<float>(kRim)) * texel;
    // Depth is rounded outwards to steps of 4 with one more step at each end: 1 to 9 becomes -4 to
    // 16.
    return {Vec3(corner, (std::floor(area.min.z / kDepthStep) - 1) * kDepthStep),
            Vec3(corner + texel * texels, (std::ceil(area.max.z / kDepthStep) + 1) * kDepthStep)};
}

Mat4 WorldToSun(const Light& light) {
    const Vec3 toSun = light.TowardsSun();
    // The space is only turned, not moved, as parallel light has no position. The up vector
    // changes when the sun lies almost along z, where the two would be nearly parallel and give no
    // usable sideways axis.
    return glm::lookAtLH(Vec3(0), -toSun, std::abs(toSun.z) < 0.99F ? Vec3(0, 0, 1) : Vec3(0, 1, 0));
}

}  // namespace

// Without limits on height no edge is cut, so this stretch contains the one that PlaceFor uses for
// the same list, and a caster refused here would be refused there too. _stretch is computed from
// _worldToSun, which must therefore be initialised first.
ShadowReach::ShadowReach(const DrawList& list)
    : _worldToSun(WorldToSun(list.light)),
      _stretch(
          ViewedStretch(list, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max(), _worldToSun)) {}

bool ShadowReach::Touches(const Bounds& caster) const { return Shades(caster.Transformed(_worldToSun), _stretch); }

namespace {

// Where the map lies for a view, and the casters that it holds.
struct Placing {
    std::vector<Caster> casters;
    Bounds area;  // in the sun's space
    Mat4 worldToClip;
};

// Gives none when the map would have no use: shadows are off, nothing visible receives them, or no
// caster reaches the stretch.
std::optional<Placing> PlaceFor(const DrawList& list, int size) {
    if (size == 0 || list.light.shadowDistance <= 0) return std::nullopt;
    Bounds receivers;
    for (const DrawItem& item : list.visible) {
        if (item.receivesShadows) receivers.Include(item.bounds);
    }
    if (receivers.IsEmpty()) return std::nullopt;

    const Mat4 worldToSun = WorldToSun(list.light);
    // Only the heights between the lowest and highest receiver count, since a shadow in the air
    // above them is not seen.
    const Bounds stretch = ViewedStretch(list, receivers.min.y, receivers.max.y, worldToSun);
    Placing placing;
    Bounds& area = placing.area;
    for (const Caster& caster : list.casters) {
        const Bounds inSun = caster.bounds.Transformed(worldToSun);
        if (!Shades(inSun, stretch)) continue;
        placing.casters.push_back(caster);
        area.Include(inSun);
    }
    if (placing.casters.empty()) return std::nullopt;
    // Sideways the map needs only what casters and stretch share: casters from -40 to 5 and a
    // stretch from -10 to 20 give -10 to 5. In depth it starts at the nearest caster, even one far
    // before the view, and ends with the stretch.
    area.min = Vec3(glm::max(Vec2(area.min), Vec2(stretch.min)), area.min.z);
    area.max = Vec3(glm::min(Vec2(area.max), Vec2(stretch.max)), stretch.max.z);
    area = Steadied(area, size);
    placing.worldToClip =
        glm::orthoLH_NO(area.min.x, area.max.x, area.min.y, area.max.y, area.min.z, area.max.z) * worldToSun;
    return placing;
}

// Scales first, then shifts: clip -1 becomes 0, and 1 stays 1, in depth as well.
Mat4 ClipToMap() { return glm::scale(glm::translate(Mat4(1), Vec3(0.5F)), Vec3(0.5F)); }

}  // namespace

std::optional<ShadowMap> ShadowPass::Draw(const DrawList& list, const QualityLevel& quality) {
    const int size = quality.shadowMapSize;
    std::optional<Placing> placing = PlaceFor(list, size);
    if (!placing) return std::nullopt;
    // This also compares the order. The same casters in another order go to Paint, which matches
    // them all, notes the new order and draws nothing.
    const bool same = std::ranges::equal(placing->casters, _painted, {}, {}, &Painted::caster);
    if (!_target || _target->Dimensions().x != size || placing->worldToClip != _paintedFrom || !same) {
        Paint(std::move(placing->casters), placing->worldToClip, size);
    }
    const Bounds& area = placing->area;
    // The depth picture belongs to the pass, and a change of map size replaces it.
    return ShadowMap{.depth = &_target->Picture(),
                     .worldToMap = ClipToMap() * placing->worldToClip,
                     .texelInWorld = std::max(area.Size().x, area.Size().y) / static_cast<float>(size),
                     .taps = TapsAt(quality)};
}

std::optional<Mat4> ShadowPass::WorldToMap(const DrawList& list, const QualityLevel& quality) {
    const std::optional<Placing> placing = PlaceFor(list, quality.shadowMapSize);
    return placing ? std::optional(ClipToMap() * placing->worldToClip) : std::nullopt;
}

int ShadowPass::TapsAt(const QualityLevel& quality) { return quality.softShadows ? 4 : 1; }

// A looser test than PlaceFor's, as casters are not looked at: the taps may be given for a list
// for which Draw then returns no map.
int ShadowPass::Ready(const DrawList& list, const QualityLevel& quality) {
    if (quality.shadowMapSize == 0 || list.light.shadowDistance <= 0) return 0;
    if (std::ranges::none_of(list.visible, &DrawItem::receivesShadows)) return 0;
    if (!*_program) _program->emplace(kVertex, kFragment);
    return TapsAt(quality);
}

void ShadowPass::Paint(std::vector<Caster> casters, const Mat4& worldToClip, int size) {
    if (!*_program) _program->emplace(kVertex, kFragment);
    if (!_geometry) _geometry = gpu::Geometry(sizeof(Vec3), {{3, 0}});
    // Settled before the target and _paintedFrom are replaced below. Under another matrix every
    // texel stands for another place, so nothing can be kept.
    const bool anew = !_target || _target->Dimensions().x != size || worldToClip != _paintedFrom;
    if (!_target || _target->Dimensions().x != size) _target.emplace(gpu::Size(size), gpu::Target::Layout::Shadow);

    // The texels to draw: all but the rim, or those that the casters which changed covered or cover.
    glm::ivec2 low(kRim);
    glm::ivec2 high(size - kRim);
    std::vector<Painted> painted;
    painted.reserve(casters.size());
    if (anew) {
        for (const Caster& caster : casters) painted.push_back(Place(caster, worldToClip, size));
    } else {
        std::vector<bool> kept(_painted.size(), false);
        // Starts as an empty rectangle, inside out, so that with no change the test below finds
        // nothing to draw.
        glm::ivec2 first(size);
        glm::ivec2 end(0);
        const auto include = [&](const Painted& entry) {
            first = glm::min(first, entry.low);
            end = glm::max(end, entry.high);
        };
        // The lists come in the same order from frame to frame, so that each search is short.
        std::size_t next = 0;
        for (Caster& caster : casters) {
            std::size_t found = next;
            for (std::size_t step = 0; step < _painted.size(); ++step, found = (found + 1) % _painted.size()) {
                // An entry already kept has been moved from, so that is tested before it is
                // compared. It also pairs equal casters one to one.
                if (!kept[found] && _painted[found].caster == caster) break;
            }
            // Asked again because the search may have gone all the way round without a match, or
            // there may have been nothing to search.
            if (found < _painted.size() && !kept[found] && _painted[found].caster == caster) {
                kept[found] = true;
                next = (found + 1) % _painted.size();
                painted.push_back(std::move(_painted[found]));
            } else {
                include(painted.emplace_back(Place(caster, worldToClip, size)));
            }
        }
        for (std::size_t index = 0; index < _painted.size(); ++index) {
            // What a vanished caster covered must be cleared. One that moved counts twice, with
            // its old texels here and its new ones above.
            if (!kept[index]) include(_painted[index]);
        }
        low = glm::max(low, first);
        high = glm::min(high, end);
    }
    // Recorded before the early return, so that the next frame compares with this list even when
    // no texel changes.
    _painted = std::move(painted);
    _paintedFrom = worldToClip;
    if (glm::any(glm::lessThanEqual(high, low))) return;

    _positions.clear();
    _indices.clear();
    for (const Painted& entry : _painted) {
        // Unchanged casters that reach into the rectangle are drawn again too, as the clear wipes
        // their depth there.
        if (glm::any(glm::lessThanEqual(entry.high, low)) || glm::any(glm::greaterThanEqual(entry.low, high))) continue;
        const Caster& caster = entry.caster;
        // Indices count from the caster's own first vertex in the shared buffer: after a mesh of
        // 100 vertices the next starts at 100.
        const auto first = static_cast<std::uint32_t>(_positions.size());
        const Mat4 toClip = worldToClip * caster.pose;
        for (const Vertex& vertex : caster.mesh->vertices) _positions.emplace_back(toClip * Vec4(vertex.position, 1));
        AppendTriangles(_indices, caster.mesh->opaque, first, Mirrors(caster.pose));
    }
    _geometry->Upload(_positions, _indices);

    _target->Bind();
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    // Clearing obeys the scissor. A new map is cleared with its rim, which the drawing afterwards
    // may not touch; otherwise only the changed rectangle is.
    if (anew) {
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glFrontFace(GL_CW);
    (*_program)->Use();
    _geometry->Draw(0, _indices.size());
    _stats.Count(_indices.size() / 3);
    glDisable(GL_SCISSOR_TEST);
}

// The texels that a caster covers, found from its own vertices, with one more all round for rounding.
ShadowPass::Painted ShadowPass::Place(const Caster& caster, const Mat4& worldToClip, int size) {
    const Mat4 toClip = worldToClip * caster.pose;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vertex& vertex : caster.mesh->vertices) {
        // The projection is orthographic, so x and y need no division by w.
        const Vec2 clip(toClip * Vec4(vertex.position, 1));
        low = glm::min(low, clip);
        high = glm::max(high, clip);
    }
    const auto texels = static_cast<float>(size);
    // On a map of 1024, clip -0.5 to 0.25 is texel 256 to 640, widened to 255 and 641; the end is
    // exclusive.
    const glm::ivec2 first = glm::ivec2(glm::floor((low * 0.5F + 0.5F) * texels)) - 1;
    const glm::ivec2 end = glm::ivec2(glm::ceil((high * 0.5F + 0.5F) * texels)) + 1;
    // A caster well past an edge is clamped to an empty range there, which Paint passes over.
    return {caster, glm::clamp(first, 0, size), glm::clamp(glm::max(end, first), 0, size)};
}

}  // namespace engine
