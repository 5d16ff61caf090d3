#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/gpu.hpp"

#include <memory>
#include <optional>

namespace engine {

struct QualityLevel;
struct RenderStats;

// What the sun sees. Valid until the pass draws again.
struct ShadowMap {
    const gpu::Texture* depth;
    Mat4 worldToMap;
    float texelInWorld;
    int taps;
};

// The stretch of the world from which a shadow may fall into a view, at any height. A caster outside it never reaches
// the sun's map, so it needs no mesh for it.
class ShadowReach {
public:
    // From the list's view and light.
    explicit ShadowReach(const DrawList& list);
    bool Touches(const Bounds& caster) const;

private:
    Mat4 _worldToSun;
    Bounds _stretch;
};

// Draws the sun's depth map over the stretch of the world that a view shows. All casters go in one draw, and
// none at all while nothing has moved. While the map lies where it lay, only the texels under the casters that came,
// went or moved are drawn anew, from the casters that reach them.
class ShadowPass {
public:
    explicit ShadowPass(RenderStats& stats) : _stats(stats) {}
    // Another map, which shares the other's program: linked before the frame, it needs no compiler during it.
    ShadowPass(RenderStats& stats, const ShadowPass& sharing) : _stats(stats), _program(sharing._program) {}

    // Nothing when no shadow falls into the view. Leaves another target bound.
    std::optional<ShadowMap> Draw(const DrawList& list, const QualityLevel& quality);
    // Where Draw would lay the map, without drawing it.
    std::optional<Mat4> WorldToMap(const DrawList& list, const QualityLevel& quality);
    // Before the frame: links the program of the map, when the list's receivers may be given one, and answers the
    // taps that the map would have, 0 for none. The casters are not asked: a map that no shadow falls on is rare.
    int Ready(const DrawList& list, const QualityLevel& quality);

private:
    // A caster as the map last showed it, with the rectangle of texels that it covers.
    struct Painted {
        Caster caster;
        glm::ivec2 low;
        glm::ivec2 high;
    };

    static int TapsAt(const QualityLevel& quality);
    void Paint(std::vector<Caster> casters, const Mat4& worldToClip, int size);
    Painted Place(const Caster& caster, const Mat4& worldToClip, int size);

    RenderStats& _stats;
    std::optional<gpu::Target> _target;
    std::shared_ptr<std::optional<gpu::Program>> _program = std::make_shared<std::optional<gpu::Program>>();
    std::optional<gpu::Geometry> _geometry;
    std::vector<Painted> _painted;
    Mat4 _paintedFrom{0};
    std::vector<Vec3> _positions;
    std::vector<std::uint32_t> _indices;
};

}  // namespace engine
