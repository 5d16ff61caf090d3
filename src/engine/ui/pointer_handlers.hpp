#pragma once

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

// A component hears of the pointer by deriving from these. An event goes to the nearest object, from the graphic
// that was hit upwards, that has a running handler of its kind, and there to every such handler.

namespace engine {

class Object;

/// Points are on the screen.
struct PointerEvent {
    Vec2 position{0};
    /// The movement in this frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// In notches; y is positive away from the player.
    Vec2 wheel{0};
    /// The object whose graphic is under the pointer, if any.
    Handle<Object> over;
};

class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the release happens, or as soon as the press turns into a drag of another object.
    virtual void OnPointerUp(const PointerEvent&) {}
};

class IClickHandler {
public:
    virtual ~IClickHandler() = default;
    /// Pressed and released on the object, with no drag in between.
    virtual void OnClick(const PointerEvent&) = 0;
};

/// Unlike the others, these reach every object above the one under the pointer.
class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class IDragHandler {
public:
    /// About a millimetre and a half on a phone: less than that is an unsteady tap.
    static constexpr float kDefaultThreshold = 24;

    virtual ~IDragHandler() = default;
    virtual float DragThreshold() const { return kDefaultThreshold; }
    /// Names another object that should have the drag which is about to begin.
    virtual Handle<Object> HandOver(const PointerEvent&) const { return nullptr; }

    /// A press that may become a drag.
    virtual void OnGrab(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(const PointerEvent&) = 0;
};

/// A press gives the focus to the nearest of these, or to nothing.
class IFocusHandler {
public:
    virtual ~IFocusHandler() = default;
    virtual void OnSelect(const PointerEvent&) {}
    /// Every frame while it has the focus.
    virtual void OnUpdateSelected(const PointerEvent&) {}
    virtual void OnDeselect(const PointerEvent&) {}
};

}  // namespace engine
