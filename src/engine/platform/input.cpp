/*
 * Turns a queue of pointer and keyboard events into one consistent view for each frame. The Queue
 * methods only append; in the Input phase BeginFrame clears the view and applies events in order
 * while FitsInFrame allows it, and the others wait for later frames. An open modal then takes the
 * keys and the text.
 */
#include "engine/platform/input.hpp"

#include "engine/core/frame_loop.hpp"
#include "engine/core/runtime.hpp"

#include <algorithm>
#include <utility>

namespace engine {

std::optional<Key> KeyNamed(std::string_view name) {
    // Relies on A to Z standing first and in order in Key: "c" gives 2, which is Key::C. A capital
    // letter has no key.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return static_cast<Key>(name[0] - 'a');
    static constexpr std::pair<std::string_view, Key> kNames[] = {
        {"escape", Key::Escape}, {"enter", Key::Enter}, {"backspace", Key::Backspace}, {"delete", Key::Delete},
        {"tab", Key::Tab},       {"space", Key::Space}, {"left", Key::Left},           {"right", Key::Right},
        {"up", Key::Up},         {"down", Key::Down},   {"home", Key::Home},           {"end", Key::End},
        {"paste", Key::Paste},
    };
    for (const auto& [known, key] : kNames) {
        if (known == name) return key;
    }
    return std::nullopt;
}

Input::Input() {
    Service<FrameLoop>().Add(Phase::Input, [this] { BeginFrame(); });
}

bool Input::KeyPressed(Key key) const {
    return std::find(_frame.keys.begin(), _frame.keys.end(), key) != _frame.keys.end();
}

void Input::QueueMove(Vec2 point) { _queue.push_back({.kind = Queued::Kind::Move, .value = point}); }

void Input::QueuePress(Vec2 point) { _queue.push_back({.kind = Queued::Kind::Press, .value = point}); }

void Input::QueueRelease() { _queue.push_back({.kind = Queued::Kind::Release}); }

void Input::QueueWheel(Vec2 notches) { _queue.push_back({.kind = Queued::Kind::Wheel, .value = notches}); }

void Input::QueueKey(Key key) { _queue.push_back({.kind = Queued::Kind::Key, .key = key}); }

void Input::QueueText(std::string text) { _queue.push_back({.kind = Queued::Kind::Text, .text = std::move(text)}); }

void Input::BeginFrame() {
    _frame = {};
    // Stops at the first event that does not fit, so that none overtakes another. A cleared frame
    // accepts any event, so each frame makes progress.
    while (!_queue.empty() && FitsInFrame(_queue.front())) {
        Apply(_queue.front());
        _queue.pop_front();
    }
    // Decided only at a press and kept until the next one: a drag begun under a modal stays hidden
    // from the game after the modal closes. It comes before ServeModal, whose callback may remove
    // the modal.
    if (_frame.pressed) _isCaptured = !_modals.empty();
    if (!_modals.empty()) ServeModal();
}

void Input::ServeModal() {
    // Read before the keys are cleared.
    const bool escapes = KeyPressed(Key::Escape);
    _frame.keys.clear();
    _frame.text.clear();
    if (escapes) _modals.back()();
}

bool Input::FitsInFrame(const Queued& event) const {
    const bool buttonChanged = _frame.pressed || _frame.released;
    switch (event.kind) {
        case Queued::Kind::Move:
        // With a move, a press and a release queued together, the first two share a frame and the
        // release gets the next.
        case Queued::Kind::Press: return !buttonChanged;
        case Queued::Kind::Release: return !buttonChanged && _frame.delta == Vec2(0);
        // A second stroke of the same key waits for the next frame, since one frame could show it
        // only once.
        case Queued::Kind::Key: return _frame.text.empty() && !KeyPressed(event.key);
        case Queued::Kind::Wheel:
        case Queued::Kind::Text: break;
    }
    return true;
}

void Input::Apply(const Queued& event) {
    switch (event.kind) {
        case Queued::Kind::Move:
            // Moves add up: from x = 10 to 15 and then to 12 gives 5 - 3 = 2.
            _frame.delta += event.value - _pointer;
            _pointer = event.value;
            break;
        case Queued::Kind::Press:
            // The way to the point of a press is no part of the drag that it starts.
            _frame.delta = {};
            // A press while the button is already held reports no new press; likewise, a release
            // without a press reports nothing.
            _frame.pressed = !std::exchange(_held, true);
            _pointer = event.value;
            break;
        case Queued::Kind::Release: _frame.released = std::exchange(_held, false); break;
        case Queued::Kind::Wheel: _frame.wheel += event.value; break;
        case Queued::Kind::Key: _frame.keys.push_back(event.key); break;
        case Queued::Kind::Text: _frame.text += event.text; break;
    }
}

}  // namespace engine
