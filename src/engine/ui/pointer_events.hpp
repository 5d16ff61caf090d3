#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace engine {

class Control;

/// The switch for pointer input to all on and under its object. While it is disabled their graphics get no events,
/// but still keep the pointer from what lies behind. A canvas without one takes input.
class PointerRaycaster : public Component {
public:
    REFLECT(PointerRaycaster, Component)
};

/// Turns the pointer into calls of the handlers of pointer_handlers.hpp. A service, which the first canvas starts.
class PointerEvents : public Tracked {
public:
    PointerEvents();

    /// The object of the frontmost graphic that catches the pointer at a screen point.
    static Handle<Object> ObjectAt(Vec2 point);
    /// False while a `PointerRaycaster` on or above the object is disabled.
    static bool TakesInput(Handle<Object> object);
    bool IsOverUi() const;
    /// Whether the present press, or else the last one, began on a graphic.
    bool PressStartedOnUi() const { return _pressStartedOnUi; }

    Handle<Object> Selected() const { return _selected; }
    /// Moves the focus; none clears it.
    void Select(Handle<Object> object);

    /// A button or a toggle that is not `silent` is about to act: the place for the click sound.
    Event<Control&> onControlPressed;

private:
    void Step();
    void Hover();
    void Press();
    void Move();
    void BeginDrag();
    void Release();

    PointerEvent _event;
    /// The object under the pointer and those above it.
    std::vector<Handle<Object>> _hovered;
    Handle<Object> _pressed;
    Handle<Object> _clickable;
    Handle<Object> _draggable;
    Handle<Object> _selected;
    bool _isDragging = false;
    bool _pressStartedOnUi = false;
};

}  // namespace engine
