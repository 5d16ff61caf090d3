#pragma once

#include "engine/platform/window.hpp"
#include "engine/render/particle_pass.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/screen_pass.hpp"
#include "engine/render/shadow_pass.hpp"
#include "engine/render/surface_pass.hpp"

#include <list>

namespace engine {

// Runs the passes that turn a draw list into pixels, and owns all that they keep on the GPU.
// Every call leaves depth, stencil, blending and culling off.
class ViewPainter {
public:
    explicit ViewPainter(RenderStats& stats);

    // Draws over what the target holds, and leaves it bound with the scissor off. A view that fills its area and
    // is seen as in the last frame is copied from the last, and only what has changed in it is drawn anew.
    void Paint(const DrawList& list, const QualityLevel& quality, const gpu::Target& target, const Viewport& area);
    // The same for a list that seldom changes: its picture is kept from frame to frame. Keeps the scissor.
    void PaintKept(DrawList list, const QualityLevel& quality, const gpu::Target& target, const Viewport& area,
                   Vec4 tint);
    void Blur(const gpu::Target& target, float radius) { _screen.Blur(target, radius); }
    // An exact frame, such as a screenshot, has every kept picture painted at its size, none stretched for a frame.
    void SetExact(bool exact) { _exact = exact; }

    // Frees what the frame did not use.
    void EndFrame();

private:
    struct Scratch {
        gpu::Target target;
        gpu::Target::Layout layout;
        bool used = true;
    };
    struct Kept {
        gpu::Target target;
        DrawList list;
        std::vector<DrawItem> merged;  // once painted anew: its models, the opaque ones merged for each material
        QualityLevel quality;
        bool used = true;
        gpu::Size asked{0};  // the size of the area that it was laid on last
    };
    // The last picture of a view that replaces its area.
    struct Still {
        DrawList list;
        QualityLevel quality;
        Viewport area;
        std::optional<Mat4> shadowsFrom;
        Bounds lively;
        std::optional<gpu::Target> picture;  // once it has been seen from one place for two frames
        bool used = true;
    };

    Still* FindStill(const DrawList& list, const QualityLevel& quality, const gpu::Target& target,
                     const Viewport& area);
    std::list<Kept>::iterator FindStretched(const DrawList& list, const QualityLevel& quality, gpu::Size size);
    bool PaintChanges(Still& still, const DrawList& list, const QualityLevel& quality, const gpu::Target& target);
    void PaintAlone(const DrawList& list, const QualityLevel& quality, const gpu::Target& target);
    // Draws the pixels of `rows`, a rectangle of the target, antialiased.
    void PaintMultisampled(const DrawList& list, const QualityLevel& quality, const gpu::Target& target,
                           const Viewport& area, const Viewport& rows);
    // Only the pixels in `clip`, when given, change.
    void RunPasses(const DrawList& list, const QualityLevel& quality, const gpu::Target& target, const Viewport& area,
                   bool wipe, const std::optional<Viewport>& clip = std::nullopt);
    void Compose(const gpu::Target& picture, const gpu::Target& target, const Viewport& area, Vec4 tint);
    const gpu::Target& ScratchTarget(gpu::Size size, gpu::Target::Layout layout);

    RenderStats& _stats;
    ShadowPass _shadows;
    SurfacePass _surfaces;
    ScreenPass _screen;
    std::optional<ParticlePass> _particles;
    std::list<Scratch> _scratch;
    std::list<Kept> _kept;
    int _keptPaints = 0;  // kept pictures painted anew in this frame
    bool _exact = false;
    std::list<Still> _still;
};

}  // namespace engine
