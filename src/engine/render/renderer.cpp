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

void ClearToVoid(const std::optional<Viewport>& within = std::nullopt) {
    if (within) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(within->x, within->y, within->width, within->height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glClearColor(kVoid.r, kVoid.g, kVoid.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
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

// A camera's view as the frame draws it.
struct PaintedView {
    const Camera* camera;
    Viewport area;

    bool operator==(const PaintedView&) const = default;
};

struct Renderer::Resources {
    explicit Resources(RenderStats& stats) : painter(stats) { ReturnLargeBlocks(); }

    ViewPainter painter;
    std::optional<gpu::Target> frame;
    gpu::Target::Layout frameLayout{};
    QualityLevel quality{};
    // What the frame's target holds; none before it holds a whole frame.
    std::optional<std::vector<PaintedView>> views;
    // What was drawn anew since the last frame was laid on the window's buffer; none: all of it.
    std::optional<std::vector<Viewport>> unshown;
    std::optional<Viewport> shownIn;
};

Renderer::Renderer() = default;

bool Renderer::DrawsInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr && std::string_view(name).starts_with("llvmpipe");
}

Renderer::~Renderer() = default;

void Renderer::AddOverlay(Overlay& overlay) { _overlays.push_back(&overlay); }

void Renderer::RemoveOverlay(Overlay& overlay) { std::erase(_overlays, &overlay); }

bool Renderer::DrawFrame(gpu::Size size) {
    const Quality& quality = Service<Quality>();
    QualityLevel level = quality.Current();
    const bool software = DrawsInSoftware();
    level.softShadows = level.softShadows && !software;
    level.multisampledWhileMoving = !software;
    level.fullSizeWhileMoving = !software;
    return Draw(glm::max(gpu::Size(Vec2(size) * quality.ResolutionFactor()), 1), level, false);
}

bool Renderer::Draw(gpu::Size size, const QualityLevel& quality, bool whole) {
    if (!_resources) _resources = std::make_unique<Resources>(_stats);
    std::optional<gpu::Target>& frame = _resources->frame;
    // Multisampled, the views are drawn in a target of their own and only their colours reach the frame, which then
    // needs no depth: that would be two megabytes at 540x960 for nothing.
    const auto layout = quality.multisampled ? gpu::Target::Layout::Color : gpu::Target::Layout::ColorDepth;
    if (!frame || frame->Dimensions() != size || _resources->frameLayout != layout) {
        frame.reset();
        frame = gpu::Target(size, layout);
        _resources->frameLayout = layout;
        _resources->views.reset();
    }
    if (!(_resources->quality == quality)) _resources->views.reset();
    _resources->quality = quality;
    _stats = {};
    _redrawn.reset();

    // Where this frame differs from the last, told by each view and overlay before anything is drawn.
    const Viewport everything{0, 0, size.x, size.y};
    const std::vector<Camera*> cameras = Camera::InOrder();
    std::vector<DrawList> lists;
    std::vector<PaintedView> views;
    std::vector<Viewport> changed;
    for (const Camera* camera : cameras) {
        DrawList list = Gather(*camera, quality, Vec2(size));
        if (list.backdrop || !list.visible.empty() || !list.particles.empty()) {
            const Viewport area = PixelsOf(camera->viewport, size);
            const std::optional<Viewport> planned = _resources->painter.Plan(list, quality, *frame, area);
            // A view drawn whole lays its picture over all that was drawn before it.
            whole = whole || !planned;
            if (planned) AddArea(changed, *planned);
            views.push_back({camera, area});
        }
        _resources->painter.Ready(list, quality);
        lists.push_back(std::move(list));
    }
    bool blurs = false;
    for (Overlay* overlay : _overlays) {
        const OverlayChanges changes = overlay->Prepare(*this, cameras);
        whole = whole || changes.everywhere;
        for (const Viewport& area : changes.areas) AddArea(changed, Overlap(area, everything));
        blurs = blurs || changes.blurs;
    }
    // The views and the overlays have linked their programs. The compiler's library of the language's functions is
    // megabytes, and the pictures that the frame is about to make, the sun's map and the bands of samples among them,
    // would come on top of it.
    gpu::Program::ReleaseCompiler();
    whole = whole || !_resources->views || *_resources->views != views || (blurs && !changed.empty());
    _resources->views = std::move(views);
    if (!whole && changed.empty()) {
        _resources->painter.EndFrame(false);
        frame->Bind();
        return false;
    }
    // Each pass costs the setting up of every draw that reaches into it, and most of a picture is as well drawn whole.
    constexpr std::size_t kMostPasses = 4;
    constexpr double kLargestShare = 0.5;
    LimitAreas(changed, kMostPasses);
    std::int64_t redrawn = 0;
    for (const Viewport& area : changed) redrawn += AreaOf(area);
    whole = whole || static_cast<double>(redrawn) > kLargestShare * static_cast<double>(AreaOf(everything));

    if (whole) {
        _resources->unshown.reset();
    } else if (_resources->unshown) {
        // Frames that are never shown, as by a tool, need not be counted for long.
        constexpr std::size_t kMostUnshown = 16;
        _resources->unshown->insert(_resources->unshown->end(), changed.begin(), changed.end());
        if (_resources->unshown->size() > kMostUnshown) _resources->unshown.reset();
    }
    if (whole) {
        DrawPass(cameras, lists);
    } else {
        for (const Viewport& area : changed) {
            _redrawn = area;
            DrawPass(cameras, lists);
        }
        _redrawn.reset();
    }
    frame->Bind();
    glDisable(GL_SCISSOR_TEST);
    _resources->painter.EndFrame(true);
    return true;
}

// Draws the cameras and the overlays, all of them or within the rectangle that is being redrawn.
void Renderer::DrawPass(const std::vector<Camera*>& cameras, const std::vector<DrawList>& lists) {
    const gpu::Size size = TargetSize();
    const gpu::Target& frame = *_resources->frame;
    frame.Bind();
    _resources->painter.BeginPass();
    if (cameras.empty() || !cameras.front()->clears || cameras.front()->viewport != Rect{{0, 0}, {1, 1}}) {
        ClearToVoid(_redrawn);
    }
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const DrawList& list = lists[i];
        if (list.backdrop || !list.visible.empty() || !list.particles.empty()) {
            _resources->painter.Paint(list, _resources->quality, frame, PixelsOf(cameras[i]->viewport, size), _redrawn);
        }
        for (Overlay* overlay : _overlays) {
            BeginOverlay();
            overlay->DrawAfter(*this, *cameras[i]);
        }
        BeginOverlay();
    }
    for (Overlay* overlay : _overlays) {
        BeginOverlay();
        overlay->Draw(*this);
    }
    BeginOverlay();
}

void Renderer::Forget() { _resources.reset(); }

void Renderer::BeginOverlay() const {
    _resources->frame->Bind();
    for (const GLenum state : {GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE}) {
        glDisable(state);
    }
    if (_redrawn) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(_redrawn->x, _redrawn->y, _redrawn->width, _redrawn->height);
    }
}

// A whole copy of the picture costs as much as drawing a good part of it in software, so when the window's buffer
// still holds the last frame in the same place, only the rectangles drawn anew since are copied.
std::vector<Viewport> Renderer::Present(const Viewport& area, bool holdsLast) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!_resources || !_resources->frame) {
        ClearToVoid();
        return {};
    }
    Resources& resources = *_resources;
    const gpu::Size size = TargetSize();
    const bool inPlace = resources.shownIn && *resources.shownIn == area && size == gpu::Size(area.width, area.height);
    std::optional<std::vector<Viewport>> copied = std::exchange(resources.unshown, std::vector<Viewport>());
    if (!holdsLast || !inPlace) copied.reset();
    resources.shownIn = area;

    resources.frame->BindForReading();
    if (!copied) {
        ClearToVoid();
        glBlitFramebuffer(0, 0, size.x, size.y, area.x, area.y, area.x + area.width, area.y + area.height,
                          GL_COLOR_BUFFER_BIT, size == gpu::Size(area.width, area.height) ? GL_NEAREST : GL_LINEAR);
        // The bars too: all of the buffer.
        constexpr int kAll = 1 << 15;
        return {{0, 0, kAll, kAll}};
    }
    for (Viewport& part : *copied) {
        glBlitFramebuffer(part.x, part.y, part.x + part.width, part.y + part.height, area.x + part.x, area.y + part.y,
                          area.x + part.x + part.width, area.y + part.y + part.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        part.x += area.x;
        part.y += area.y;
    }
    return *copied;
}

void Renderer::Finish() {
    if (_resources) glFinish();
}

Pixels Renderer::Screenshot(gpu::Size size) {
    QualityLevel quality = Service<Quality>().Current();
    quality.multisampled = true;
    if (!_resources) _resources = std::make_unique<Resources>(_stats);
    _resources->painter.SetExact(true);
    Draw(size, quality, true);
    _resources->painter.SetExact(false);
    // The next frame is not exact, so it cannot start from this one.
    _resources->views.reset();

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

Viewport PixelsOf(const Preview& preview, gpu::Size size) {
    return PixelsOf({preview.area.min / kScreenSize, preview.area.max / kScreenSize}, size);
}

bool Renderer::ShowsAsBefore(const Preview& preview) {
    if (preview.subject == nullptr || preview.area.IsEmpty() || preview.tint.a <= 0) return true;
    const Viewport area = PixelsOf(preview, TargetSize());
    const DrawList list = Gather(preview, Vec2(area.width, area.height));
    return list.visible.empty() || _resources->painter.KeepsPictureOf(list, _resources->quality, area);
}

void Renderer::DrawPreview(const Preview& preview) {
    if (preview.subject == nullptr || preview.area.IsEmpty() || preview.tint.a <= 0) return;
    const Viewport area = PixelsOf(preview, TargetSize());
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
