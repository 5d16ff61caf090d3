#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/gpu.hpp"

namespace engine {

struct RenderStats;

// Draws all of a view's particles, far to near, in one draw.
class ParticlePass {
public:
    explicit ParticlePass(RenderStats& stats);

    void Draw(const DrawList& list);

private:
    RenderStats& _stats;
    gpu::Program _program;
    gpu::Geometry _geometry;
    gpu::Texture _looks;
};

}  // namespace engine
