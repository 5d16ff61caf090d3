#include "engine/render/renderer.hpp"

#include "engine/core/runtime.hpp"
#include "engine/platform/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gather.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/view_painter.hpp"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;
// What shows where no camera draws, and in the bars beside the picture.
constexpr Vec3 kVoid{0.153F, 0.188F, 0.302F};

void ClearToVoid() {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(kVoid.r, kVoid.g, kVoid.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

bool DrawsInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr && std::string_view(name).starts_with("llvmpipe");
}

// The driver's pictures are large and come and go with the screens. Once a few have been freed, glibc would serve
// them from its heap and keep their pages after they are freed; mapped apart, each gives its memory back at once.
void ReturnLargeBlocks() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

// `area` is in shares of the picture.
Viewport PixelsOf(const Rect& area, gpu::Size size) {
    const gpu::Size corner = glm::round(area.min * Vec2(size));
    const gpu::Size extent = glm::max(gpu::Size(glm::round(area.Size() * Vec2(size))), 1);
    return {corner.x, corner.y, extent.x, extent.y};
}

}  // namespace

struct Renderer::Resources {
    explicit Resources(RenderStats& stats) : painter(stats) { ReturnLargeBlocks(); }

    ViewPainter painter;
    std::optional<gpu::Target> frame;
    gpu::Target::Layout frameLayout{};
    QualityLevel quality{};
};

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

void Renderer::AddOverlay(Overlay& overlay) { _overlays.push_back(&overlay); }

void Renderer::RemoveOverlay(Overlay& overlay) { std::erase(_overlays, &overlay); }

void Renderer::DrawFrame(gpu::Size size) {
    const Quality& quality = Service<Quality>();
    QualityLevel level = quality.Current();
    level.softShadows = level.softShadows && !DrawsInSoftware();
    Draw(glm::max(gpu::Size(Vec2(size) * quality.ResolutionFactor()), 1), level);
}

void Renderer::Draw(gpu::Size size, const QualityLevel& quality) {
    if (!_resources) _resources = std::make_unique<Resources>(_stats);
    std::optional<gpu::Target>& frame = _resources->frame;
    // Multisampled, the views are drawn in a target of their own and only their colours reach the frame, which then
    // needs no depth: that would be two megabytes at 540x960 for nothing.
    const auto layout = quality.multisampled ? gpu::Target::Layout::Color : gpu::Target::Layout::ColorDepth;
    if (!frame || frame->Dimensions() != size || _resources->frameLayout != layout) {
        frame.reset();
        frame = gpu::Target(size, layout);
        _resources->frameLayout = layout;
    }
    _resources->quality = quality;
    _stats = {};

    frame->Bind();
    const std::vector<Camera*> cameras = Camera::InOrder();
    if (cameras.empty() || !cameras.front()->clears || cameras.front()->viewport != Rect{{0, 0}, {1, 1}}) ClearToVoid();
    for (const Camera* camera : cameras) {
        const DrawList list = Gather(*camera, quality, Vec2(size));
        if (list.backdrop || !list.visible.empty() || !list.particles.empty()) {
            _resources->painter.Paint(list, quality, *frame, PixelsOf(camera->viewport, size));
        }
        for (Overlay* overlay : _overlays) {
            BeginOverlay();
            overlay->DrawAfter(*this, *camera);
        }
        BeginOverlay();
    }
    for (Overlay* overlay : _overlays) {
        BeginOverlay();
        overlay->Draw(*this);
    }
    BeginOverlay();
    _resources->painter.EndFrame();
}

void Renderer::BeginOverlay() const {
    _resources->frame->Bind();
    for (const GLenum state : {GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE}) {
        glDisable(state);
    }
}

void Renderer::Present(const Viewport& area) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ClearToVoid();
    if (!_resources) return;
    const gpu::Size size = TargetSize();
    _resources->frame->BindForReading();
    glBlitFramebuffer(0, 0, size.x, size.y, area.x, area.y, area.x + area.width, area.y + area.height,
                      GL_COLOR_BUFFER_BIT, size == gpu::Size(area.width, area.height) ? GL_NEAREST : GL_LINEAR);
}

void Renderer::Finish() {
    if (_resources) glFinish();
}

Pixels Renderer::Screenshot(gpu::Size size) {
    QualityLevel quality = Service<Quality>().Current();
    quality.multisampled = true;
    if (!_resources) _resources = std::make_unique<Resources>(_stats);
    _resources->painter.SetExact(true);
    Draw(size, quality);
    _resources->painter.SetExact(false);

    const std::ptrdiff_t row = std::ptrdiff_t{size.x} * kBytesPerPixel;
    Pixels pixels{size, std::vector<std::uint8_t>(row * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    for (int y = 0; y < size.y / 2; ++y) {
        const auto upper = pixels.rgba.begin() + y * row;
        std::swap_ranges(upper, upper + row, pixels.rgba.end() - (y + 1) * row);
    }
    for (std::size_t alpha = kBytesPerPixel - 1; alpha < pixels.rgba.size(); alpha += kBytesPerPixel) {
        pixels.rgba[alpha] = UINT8_MAX;
    }
    return pixels;
}

gpu::Size Renderer::TargetSize() const { return _resources->frame->Dimensions(); }

void Renderer::Blur(float radius) {
    if (radius <= 0) return;
    _resources->painter.Blur(*_resources->frame, radius * static_cast<float>(TargetSize().y) / kScreenSize.y);
}

void Renderer::DrawPreview(const Preview& preview) {
    if (preview.subject == nullptr || preview.area.IsEmpty() || preview.tint.a <= 0) return;
    const Viewport area = PixelsOf({preview.area.min / kScreenSize, preview.area.max / kScreenSize}, TargetSize());
    DrawList list = Gather(preview, Vec2(area.width, area.height));
    if (list.visible.empty()) return;
    _resources->painter.PaintKept(std::move(list), _resources->quality, *_resources->frame, area, preview.tint);
}

void Pixels::SavePng(const std::string& path) const {
    // SDL only reads the pixels, though it asks for more.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), size.x, size.y, 8 * kBytesPerPixel,
                                           size.x * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("Cannot write " + path + ": " + SDL_GetError());
    }
}

}  // namespace engine
