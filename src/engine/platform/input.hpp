#pragma once

#include "engine/core/delegate.hpp"
#include "engine/core/math.hpp"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The screen that the game sees, whatever the window, its density or the quality level. Y is up.
inline constexpr int kScreenWidth = 1080;
inline constexpr int kScreenHeight = 1920;
inline constexpr Vec2 kScreenSize{kScreenWidth, kScreenHeight};

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End,
    Paste,  ///< The platform's paste shortcut; Clipboard has the text.
};
// clang-format on

/// The key for a lower-case name such as "escape" or "x".
std::optional<Key> KeyNamed(std::string_view name);

/// The pointer and the keyboard as one frame sees them. A service.
///
/// The window or a script queues events at any time; each frame begins by taking as many as it can show without
/// losing one. So a press has a frame of its own at the point where it happened, the last move of a drag is seen a
/// frame before the release, and what a frame's keys do comes before its text.
class Input {
public:
    struct Button {
        bool pressed;
        bool held;
        bool released;
    };

    Input();

    Vec2 Pointer() const { return _pointer; }
    Vec2 PointerDelta() const { return _frame.delta; }
    bool Pressed() const { return _frame.pressed && !_isCaptured; }
    /// True from the frame of the press up to, but not in, the frame of the release.
    bool Held() const { return _held && !_isCaptured; }
    bool Released() const { return _frame.released && !_isCaptured; }
    /// The same three for the interface, which also sees the presses that begin under a modal.
    Button UiButton() const { return {_frame.pressed, _held, _frame.released}; }
    /// In notches; y is positive away from the player.
    Vec2 Wheel() const { return _frame.wheel; }

    bool KeyPressed(Key key) const;
    const std::vector<Key>& Keys() const { return _frame.keys; }
    const std::string& Text() const { return _frame.text; }

    /// While there is a modal, keys and new presses are kept from the game, and Escape calls the newest one.
    void AddModal(Callback onEscape) { _modals.push_back(std::move(onEscape)); }
    void RemoveModal(const Callback& onEscape) { std::erase(_modals, onEscape); }

    void QueueMove(Vec2 point);
    void QueuePress(Vec2 point);
    /// Lets go wherever the queued moves leave the pointer.
    void QueueRelease();
    void QueueWheel(Vec2 notches);
    void QueueKey(Key key);
    void QueueText(std::string text);

private:
    struct Queued {
        enum class Kind { Move, Press, Release, Wheel, Key, Text };
        Kind kind;
        Vec2 value{};
        Key key{};
        std::string text;
    };

    struct Frame {
        Vec2 delta{};
        Vec2 wheel{};
        bool pressed = false;
        bool released = false;
        std::vector<Key> keys;
        std::string text;
    };

    void BeginFrame();
    void ServeModal();
    bool FitsInFrame(const Queued& event) const;
    void Apply(const Queued& event);

    std::deque<Queued> _queue;
    Frame _frame;
    Vec2 _pointer{};
    bool _held = false;
    std::vector<Callback> _modals;
    /// The present press, or else the last one, began under a modal.
    bool _isCaptured = false;
};

}  // namespace engine
