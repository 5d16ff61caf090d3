#pragma once

#include "engine/core/math.hpp"
#include "engine/render/gpu.hpp"
#include "engine/render/pixel_rect.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Object;
class Renderer;
struct DrawList;
struct QualityLevel;

// What an overlay will draw otherwise than in the last frame, told before anything is drawn.
struct OverlayChanges {
    // Rectangles of the target's pixels in which it does, maybe none; unless `everywhere`, which says that it cannot
    // be told.
    std::vector<Viewport> areas;
    bool everywhere = true;
    // It blurs what lies under it, so that a change anywhere reaches every pixel above it.
    bool blurs = false;
};

// Something drawn over the cameras' pictures. It is called with the frame's target bound (it has a stencil
// buffer), the viewport whole, and blending, depth, stencil and culling off; the scissor is off, or on the part of
// the frame that is drawn anew when only that is.
class Overlay {
public:
    virtual ~Overlay() = default;
    // Before any camera draws, with the frame's cameras in order. Unless told, all of it changes in every frame.
    virtual OverlayChanges Prepare(Renderer& /*renderer*/, std::span<Camera* const> /*cameras*/) { return {}; }
    // After each camera, for what lies under the next one.
    virtual void DrawAfter(Renderer&, const Camera&) {}
    // After all cameras.
    virtual void Draw(Renderer& renderer) = 0;
};

struct RenderStats {
    int draws = 0;
    int triangles = 0;
    int roughViews = 0;  // drawn whole or in part with one sample a pixel as they moved (see QualityLevel)
    int smallViews = 0;  // of those, drawn whole at half their size

    void Count(std::size_t drawnTriangles) {
        ++draws;
        triangles += static_cast<int>(drawnTriangles);
    }
};

// A picture of the models under one object, framed to fill its rectangle, on a clear ground.
struct Preview {
    const Object* subject = nullptr;  // may itself be inactive or a template; its own pose is ignored
    Rect area;                        // on the 1080x1920 screen
    float yaw = -25;                  // degrees; below zero the camera goes round to the subject's right
    float pitch = 25;
    float zoom = 1;
    bool turning = false;  // frames it so that it fits at every yaw, and keeps its size while it spins
    Vec4 tint{1};
};

// The pixels of a target of `size` on which the preview is laid: its area rounded to whole pixels, which is all of
// the area that its picture depends on.
Viewport PixelsOf(const Preview& preview, gpu::Size size);

// Rows run from the top, four bytes a pixel.
struct Pixels {
    gpu::Size size{0};
    std::vector<std::uint8_t> rgba;

    // Throws when the file cannot be written.
    void SavePng(const std::string& path) const;
};

// The service that draws frames: the cameras in depth order, then the overlays, into a target of its own.
// It touches OpenGL only from the first frame on; from then the window's context must outlive it.
class Renderer {
public:
    Renderer();
    ~Renderer();

    // An overlay removes itself before it is destroyed.
    void AddOverlay(Overlay& overlay);
    void RemoveOverlay(Overlay& overlay);

    // Draws for a picture of `size` pixels, as the quality level and the resolution factor say. Only the part of
    // the frame that differs from the last is drawn anew; false when none does, and the target still holds the
    // last frame.
    bool DrawFrame(gpu::Size size);
    // Has the next frame drawn as a new renderer would draw it, from nothing kept of the last: neither the frame nor a
    // view's picture nor the sun's map.
    void Forget();
    // Lays the last frame on `area` of the window's buffer, with bars round it, and gives the rectangles of the
    // buffer that changed. When the buffer still holds the frame laid last, only what has been drawn anew since
    // is copied.
    std::vector<Viewport> Present(const Viewport& area, bool holdsLast = false);
    // Whether the frames are drawn by the processor, to which a copy of a whole picture is dear.
    static bool DrawsInSoftware();
    // Waits until the last frame has really been drawn.
    void Finish();
    // Draws a frame of exactly `size`, as a graphics card would, and anti-aliased at every quality level.
    Pixels Screenshot(gpu::Size size);

    // Of the last frame, over all passes. Overlays count their own draws here.
    RenderStats& Stats() { return _stats; }

    // For overlays. Both calls that draw leave the target bound, keep the scissor, switch blending off, and
    // change the program, the vertex array and texture unit 0.
    gpu::Size TargetSize() const;
    // The part of the frame that is being drawn anew; none when all of it is. A frame may be drawn anew in a few
    // rectangles, one after the other, all that is drawn in each.
    const std::optional<Viewport>& Redrawn() const { return _redrawn; }
    // Before the frame draws: whether the preview would show what it showed in the last frame. Its picture is then
    // kept for this frame, drawn or not.
    bool ShowsAsBefore(const Preview& preview);
    // Blurs all that has been drawn so far; the radius is in screen units.
    void Blur(float radius);
    void DrawPreview(const Preview& preview);

private:
    struct Resources;

    bool Draw(gpu::Size size, const QualityLevel& quality, bool whole);
    void DrawPass(const std::vector<Camera*>& cameras, const std::vector<DrawList>& lists);
    void BeginOverlay() const;

    std::unique_ptr<Resources> _resources;
    std::vector<Overlay*> _overlays;
    RenderStats _stats;
    std::optional<Viewport> _redrawn;
};

}  // namespace engine
