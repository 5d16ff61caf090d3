#pragma once

#include "engine/render/gpu.hpp"

#include <optional>

namespace engine {

struct RenderStats;

// The effects that are one rectangle over the whole viewport.
class ScreenPass {
public:
    explicit ScreenPass(RenderStats& stats);

    // Lies at the far plane, so with the depth test on it fills only what the models left.
    void DrawGradient(Vec4 top, Vec4 bottom);
    void DrawPicture(const gpu::Texture& picture, Vec4 tint);
    // `radius` is in the target's pixels. Leaves the target bound; the scissor limits what changes.
    void Blur(const gpu::Target& target, float radius);
    // Links the programs of a gradient and of a picture laid over the target.
    void Ready(bool gradient, bool picture);

private:
    void Smear(const gpu::Target& from, const gpu::Target& to, Vec2 step);
    gpu::Program& Use(std::optional<gpu::Program>& program, const char* fragment);
    void DrawRectangle();

    RenderStats& _stats;
    gpu::Geometry _rectangle;
    std::optional<gpu::Program> _gradient;
    std::optional<gpu::Program> _picture;
    std::optional<gpu::Program> _smear;
    std::vector<gpu::Target> _small;
};

}  // namespace engine
