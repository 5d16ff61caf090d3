#pragma once

#include "engine/core/math.hpp"
#include "engine/render/gpu.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Object;
class Renderer;
struct QualityLevel;
struct Viewport;

// Something drawn over the cameras' pictures. It is called with the frame's target bound (it has a stencil
// buffer), the viewport whole, and blending, depth, stencil, scissor and culling off.
class Overlay {
public:
    virtual ~Overlay() = default;
    // After each camera, for what lies under the next one.
    virtual void DrawAfter(Renderer&, const Camera&) {}
    // After all cameras.
    virtual void Draw(Renderer& renderer) = 0;
};

struct RenderStats {
    int draws = 0;
    int triangles = 0;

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

    // Draws for a picture of `size` pixels, as the quality level and the resolution factor say.
    void DrawFrame(gpu::Size size);
    // Shows the last frame in `area` of the window, with bars round it.
    void Present(const Viewport& area);
    // Waits until the last frame has really been drawn.
    void Finish();
    // Draws a frame of exactly `size`, as a graphics card would, and anti-aliased at every quality level.
    Pixels Screenshot(gpu::Size size);

    // Of the last frame, over all passes. Overlays count their own draws here.
    RenderStats& Stats() { return _stats; }

    // For overlays. Both calls that draw leave the target bound, keep the scissor, switch blending off, and
    // change the program, the vertex array and texture unit 0.
    gpu::Size TargetSize() const;
    // Blurs all that has been drawn so far; the radius is in screen units.
    void Blur(float radius);
    void DrawPreview(const Preview& preview);

private:
    struct Resources;

    void Draw(gpu::Size size, const QualityLevel& quality);
    void BeginOverlay() const;

    std::unique_ptr<Resources> _resources;
    std::vector<Overlay*> _overlays;
    RenderStats _stats;
};

}  // namespace engine
