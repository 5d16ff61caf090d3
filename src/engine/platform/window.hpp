#pragma once

#include "engine/core/math.hpp"

#include <memory>
#include <span>
#include <string>
#include <utility>

namespace engine {

class Input;

/// A rectangle of pixels, counted from the bottom left as GL counts them.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The largest rectangle of the game's shape, centred in a surface of this size.
Viewport Letterbox(int width, int height);

/// The game's point under a point of a window, which counts from its top left. It may lie outside the screen.
Vec2 WindowToScreen(Vec2 point, int windowWidth, int windowHeight);

/// A window with a current OpenGL ES 3 context. It must outlive everything that holds GL objects.
///
/// The constructor throws, with one line that a player can read, when there is no display or no context.
class Window {
public:
    enum class Kind {
        Visible,
        Offscreen,  ///< Only a context: needs no display, and draws the same pixels.
    };

    explicit Window(Kind kind, const std::string& title = {});
    ~Window();

    void MakeCurrent();

    /// Passes on what the player did since the last call. With `waitSeconds`, first sleeps until something happens.
    void PollEvents(Input& input, double waitSeconds = 0);
    bool CloseRequested() const { return _closeRequested; }
    bool Minimised() const { return _minimised; }
    bool Focused() const { return _focused; }
    /// Whether what the window showed may have been lost, as when it was covered, since the last call.
    bool TakeExposed() { return std::exchange(_exposed, false); }

    /// Where the game's screen lies in the default framebuffer, in the display's real pixels.
    Viewport GameViewport() const;
    /// Shows the default framebuffer.
    void Swap();
    /// Whether parts of the default framebuffer can be shown, with `ShowParts` instead of `Swap`. It then keeps
    /// its pixels from frame to frame, as long as it is never swapped.
    bool ShowsParts();
    void ShowParts(std::span<const Viewport> parts);

    void SetIcon(const std::string& svg);
    void KeepDisplayAwake(bool awake);

private:
    struct Native;

    std::unique_ptr<Native> _native;
    bool _closeRequested = false;
    bool _minimised = false;
    bool _exposed = true;
    bool _focused = true;
};

}  // namespace engine
