#pragma once

#include "engine/platform/window.hpp"
#include "engine/render/particle_pass.hpp"
#include "engine/render/pixel_rect.hpp"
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

    // Before a frame is drawn, for each view in the order in which they will be painted: the rectangle of `area`
    // that differs from the last frame, which may be empty; none when the whole of it is drawn anew.
    std::optional<Viewport> Plan(const DrawList& list, const QualityLevel& quality, const gpu::Target& target,
                                 const Viewport& area);
    // Before the views are painted, which may be done in a few passes, each for a part of the frame.
    void BeginPass() { _painted = 0; }
    // Draws over what the target holds, in the order planned, and leaves it bound with the scissor off. A view that
    // fills its area and is seen as in the last frame is copied from the last within `redrawn`, the part of the
    // frame that is drawn anew, and only what has changed in it is drawn anew; without `redrawn`, all of it is. Only
    // a view that was planned in part may be painted in part.
    void Paint(const DrawList& list, const QualityLevel& quality, const gpu::Target& target, const Viewport& area,
               const std::optional<Viewport>& redrawn = std::nullopt);
    // The same for a list that seldom changes: its picture is kept from frame to frame. Keeps the scissor.
    void PaintKept(DrawList list, const QualityLevel& quality, const gpu::Target& target, const Viewport& area,
                   Vec4 tint);
    // Whether PaintKept would lay the very picture that it laid last, which it then keeps for this frame.
    bool KeepsPictureOf(const DrawList& list, const QualityLevel& quality, const Viewport& area);
    void Blur(const gpu::Target& target, float radius) { _screen.Blur(target, radius); }
    // An exact frame, such as a screenshot, has every kept picture painted at its size, none stretched for a frame.
    void SetExact(bool exact) { _exact = exact; }

    // Frees what the frame did not use, and what the compiler keeps once the frame's programs are linked. Scratch
    // targets go only once they have not been used for a while of frames that painted: a decoration that moves on
    // beats paints in every other frame, and a multisampled band is megabytes to clear anew.
    void EndFrame(bool painted);
    // Before the frame: links the programs that painting the list would use, so that the compiler can be let go
    // before the frame makes its pictures.
    void Ready(const DrawList& list, const QualityLevel& quality);

private:
    // What a scratch target is drawn into for, where it matters when it may go.
    enum class Serves { Any, Small, Bands };
    struct Scratch {
        gpu::Target target;
        gpu::Target::Layout layout;
        int idle = 0;  // frames painted since it was last used
        int into = 0;  // the serial of the target into whose picture it draws, if not into its own
        Serves serves = Serves::Any;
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
        bool replaces = true;  // else it is laid over what was there, and keeps no picture
        bool seen = false;     // its list is that of the last frame
        // This frame's plan: what changes, and where gold and particles now are. None: it is drawn whole.
        std::optional<Viewport> changed;
        Bounds livelyNow;
        // Multisampled, but drawn with one sample a pixel where it is drawn anew as it moves (see QualityLevel); how
        // many frames have been in a row; and the part of the kept picture that was drawn so, to be drawn anew with all
        // its samples.
        bool rough = false;
        bool small = false;  // and drawn whole, at half its size (see QualityLevel)
        int roughFrames = 0;
        std::optional<Viewport> roughPart;
    };

    Still* FindStill(const DrawList& list, const QualityLevel& quality, const gpu::Target& target,
                     const Viewport& area);
    std::list<Kept>::iterator FindKept(const DrawList& list, const QualityLevel& quality, gpu::Size size);
    std::list<Kept>::iterator FindStretched(const DrawList& list, const QualityLevel& quality, gpu::Size size);
    std::optional<Viewport> Changes(const Still& still, const DrawList& list, const QualityLevel& quality,
                                    const Bounds& lively);
    void PaintOver(Still& still, const DrawList& list, const QualityLevel& quality, const gpu::Target& target,
                   const std::optional<Viewport>& redrawn);
    void PaintChanges(Still& still, const DrawList& list, const QualityLevel& quality, const gpu::Target& target,
                      const std::optional<Viewport>& redrawn);
    void PaintAlone(const DrawList& list, const QualityLevel& quality, const gpu::Target& target);
    // Draws the pixels of `rows` with one sample each, for a view that fills the target.
    void PaintRoughly(const DrawList& list, const QualityLevel& quality, const gpu::Target& target,
                      const Viewport& rows);
    void PaintSmall(const DrawList& list, const QualityLevel& quality, const gpu::Target& target, const Viewport& area);
    // Draws the pixels of `rows`, a rectangle of the target, antialiased.
    void PaintMultisampled(const DrawList& list, const QualityLevel& quality, const gpu::Target& target,
                           const Viewport& area, const Viewport& rows);
    // Only the pixels in `clip`, when given, change. A `small` picture is one drawn at half its size.
    void RunPasses(const DrawList& list, const QualityLevel& quality, const gpu::Target& target, const Viewport& area,
                   bool wipe, const std::optional<Viewport>& clip = std::nullopt, bool small = false);
    void Compose(const gpu::Target& picture, const gpu::Target& target, const Viewport& area, Vec4 tint);
    void Drop(Serves serves);
    const gpu::Target& ScratchTarget(gpu::Size size, gpu::Target::Layout layout, Serves serves = Serves::Any);
    // A depth and stencil for drawing into the target's picture.
    const gpu::Target& DepthFor(const gpu::Target& target);

    RenderStats& _stats;
    ShadowPass _shadows;
    // For views drawn at half their size, made with the first of them and let go as the scratch targets are.
    std::optional<ShadowPass> _smallShadows;
    int _smallShadowsIdle = 0;
    SurfacePass _surfaces;
    ScreenPass _screen;
    std::optional<ParticlePass> _particles;
    std::list<Scratch> _scratch;
    std::list<Kept> _kept;
    int _keptPaints = 0;  // kept pictures painted anew in this frame
    bool _exact = false;
    std::list<Still> _still;
    std::vector<Still*> _planned;  // this frame's views, in order; null for one that is not kept
    std::size_t _painted = 0;
};

}  // namespace engine
