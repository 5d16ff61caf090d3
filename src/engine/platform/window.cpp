#include "engine/platform/window.hpp"

#include "engine/platform/input.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

// Leaves room for the title bar, which the usable bounds of a display do not account for.
constexpr float kShareOfDisplay = 0.9f;
constexpr int kSmallestFraction = 6;
constexpr int kOffscreenSize = 16;

[[noreturn]] void ThrowSdlError(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// A Wayland display is found by name in the runtime folder, unless its name is a whole path.
bool WaylandIsOutOfReach() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return std::getenv("XDG_RUNTIME_DIR") == nullptr && (display == nullptr || display[0] != '/');
}

// One use of SDL's video, which counts its users.
class Video {
public:
    explicit Video(Window::Kind kind) {
        if (kind == Window::Kind::Offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Otherwise an interrupt would become a quit event, which nobody polls for.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else if (std::getenv("SDL_VIDEODRIVER") == nullptr && WaylandIsOutOfReach()) {
            // Asked anyway, the Wayland library prints a complaint of its own beside the game's one line.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
        }
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("There is no display to open a window on");
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Without a display SDL does not fail: it falls back on a driver that shows nothing.
void RequireDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        throw std::runtime_error("There is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
}

// The GL driver is unloaded with the last window, without freeing its caches. Kept loaded, it starts the next window
// sooner, and a leak checker does not take those caches for leaks.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

Viewport FitDisplay() {
    SDL_Rect usable{0, 0, kScreenWidth / 2, kScreenHeight / 2};
    SDL_GetDisplayUsableBounds(0, &usable);
    return Letterbox(std::min(usable.w, kScreenWidth),
                     static_cast<int>(static_cast<float>(usable.h) * kShareOfDisplay));
}

std::optional<Key> Translate(const SDL_Keysym& key) {
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) return Key::Paste;
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<Key>(key.sym - SDLK_a);
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

// Holding Escape must not close one screen after another.
bool Repeats(Key key) { return key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right; }

void QueueInput(const SDL_Event& event, SDL_Window* window, Input& input) {
    const auto toScreen = [window](int x, int y) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        return WindowToScreen(Vec2(x, y), width, height);
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: input.QueueMove(toScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.QueuePress(toScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.QueueRelease();
            break;
        case SDL_MOUSEWHEEL: input.QueueWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_KEYDOWN:
            if (const auto key = Translate(event.key.keysym); key && (event.key.repeat == 0 || Repeats(*key))) {
                input.QueueKey(*key);
            }
            break;
        case SDL_TEXTINPUT: input.QueueText(event.text.text); break;
        default: break;
    }
}

}  // namespace

Viewport Letterbox(int width, int height) {
    const float scale = std::min(static_cast<float>(width) / kScreenSize.x, static_cast<float>(height) / kScreenSize.y);
    const int fittedWidth = std::max(1, static_cast<int>(std::lround(kScreenSize.x * scale)));
    const int fittedHeight = std::max(1, static_cast<int>(std::lround(kScreenSize.y * scale)));
    return {(width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth, fittedHeight};
}

Vec2 WindowToScreen(Vec2 point, int windowWidth, int windowHeight) {
    const Viewport box = Letterbox(windowWidth, windowHeight);
    const Vec2 fromBottom{point.x, static_cast<float>(windowHeight) - point.y};
    return (fromBottom - Vec2(box.x, box.y)) / Vec2(box.width, box.height) * kScreenSize;
}

// Copies rectangles of the back buffer to the window, where GLX offers that: the back buffer is then never
// swapped, and so keeps what it holds. Its few calls are looked up rather than linked, and declared here, as the X
// headers name things that the engine names too.
class PartCopier {
public:
    PartCopier() {
        const auto display = Lookup<void* (*)()>("glXGetCurrentDisplay");
        const auto extensions = Lookup<const char* (*)(void*, int)>("glXQueryExtensionsString");
        _drawable = Lookup<unsigned long (*)()>("glXGetCurrentDrawable");
        _copy = Lookup<void (*)(void*, unsigned long, int, int, int, int)>("glXCopySubBufferMESA");
        _display = display != nullptr ? display() : nullptr;
        const char* offered = _display != nullptr && extensions != nullptr ? extensions(_display, 0) : nullptr;
        _offered = offered != nullptr && _drawable != nullptr && _copy != nullptr && _drawable() != 0 &&
                   std::string_view(offered).find("GLX_MESA_copy_sub_buffer") != std::string_view::npos;
    }

    bool Offered() const { return _offered; }

    void Copy(const Viewport& part) const { _copy(_display, _drawable(), part.x, part.y, part.width, part.height); }

private:
    template <class Function>
    static Function Lookup(const char* name) {
        return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
    }

    void* _display = nullptr;
    unsigned long (*_drawable)() = nullptr;
    void (*_copy)(void*, unsigned long, int, int, int, int) = nullptr;
    bool _offered = false;
};

struct Window::Native {
    explicit Native(Kind kind) : video(kind) {}

    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    std::optional<PartCopier> parts;
};

Window::Window(Kind kind, const std::string& title) : _native(std::make_unique<Native>(kind)) {
    const bool visible = kind == Kind::Visible;
    if (visible) RequireDisplay();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The renderer draws into framebuffers of its own; this one only receives the finished picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Viewport size = visible ? FitDisplay() : Viewport{.width = kOffscreenSize, .height = kOffscreenSize};
    const Uint32 flags = visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    _native->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                           size.height, SDL_WINDOW_OPENGL | flags));
    if (_native->window) _native->context.reset(SDL_GL_CreateContext(_native->window.get()));
    if (!_native->context) ThrowSdlError("The graphics driver offers no OpenGL ES 3.0");
    KeepDriverLoaded();

    if (visible) {
        SDL_SetWindowMinimumSize(_native->window.get(), kScreenWidth / kSmallestFraction,
                                 kScreenHeight / kSmallestFraction);
        // Adaptive where the driver has it, so that a late frame does not halve the rate.
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    }
}

Window::~Window() = default;

void Window::MakeCurrent() { SDL_GL_MakeCurrent(_native->window.get(), _native->context.get()); }

void Window::PollEvents(Input& input, double waitSeconds) {
    if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(waitSeconds * 1000));
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) _closeRequested = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _focused = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) _exposed = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            _focused = false;
            // The button may be let go where this window never hears of it.
            input.QueueRelease();
        }
        QueueInput(event, _native->window.get(), input);
    }
    _minimised = (SDL_GetWindowFlags(_native->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

Viewport Window::GameViewport() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_native->window.get(), &width, &height);
    return Letterbox(width, height);
}

void Window::Swap() { SDL_GL_SwapWindow(_native->window.get()); }

bool Window::ShowsParts() {
    if (!_native->parts) _native->parts.emplace();
    return _native->parts->Offered();
}

void Window::ShowParts(std::span<const Viewport> parts) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_native->window.get(), &width, &height);
    // Beyond the buffer, the server would refuse the copy and end the program.
    for (const Viewport& part : parts) {
        const int x = std::clamp(part.x, 0, width);
        const int y = std::clamp(part.y, 0, height);
        const int right = std::clamp(part.x + part.width, x, width);
        const int top = std::clamp(part.y + part.height, y, height);
        if (right > x && top > y) _native->parts->Copy({x, y, right - x, top - y});
    }
}
void Window::SetIcon(const std::string& svg) {
    SDL_Surface* icon = IMG_LoadTyped_RW(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), 1, "SVG");
    if (icon != nullptr) SDL_SetWindowIcon(_native->window.get(), icon);
    SDL_FreeSurface(icon);
}

void Window::KeepDisplayAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace engine
