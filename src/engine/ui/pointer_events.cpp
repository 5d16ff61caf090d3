/*
 * Follows the pointer once per UI step and reports it to handlers on scene objects. `Step`
 * refreshes the shared event, lets `Hover` find the object under the pointer, and then runs one of
 * `Press`, `Move` or `Release`, which rely on that result. A press remembers separate targets for
 * pressing, clicking and dragging, each the nearest object upwards with a fitting handler; later
 * steps use those targets and not what lies under the pointer. Targets are cleared before their
 * last event is sent.
 */
#include "engine/ui/pointer_events.hpp"

#include "engine/core/frame_loop.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/input.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas_list.hpp"
#include "engine/ui/graphic.hpp"

#include <algorithm>

namespace engine {
namespace {

template <class Handler>
std::vector<Handle<Handler>> HandlersOn(const Handle<Object>& object) {
    // The handlers are gathered before any is called, so one that adds or removes components does
    // not disturb this loop. A null object gives an empty list.
    std::vector<Handle<Handler>> handlers;
    if (!object) return handlers;
    for (const auto& component : object->ComponentList()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler != nullptr && component->IsRunning()) handlers.emplace_back(handler);
    }
    return handlers;
}

// The search starts at the object itself and gives null when nothing up to the root has a running
// handler.
template <class Handler>
Handle<Object> NearestWith(Handle<Object> object) {
    while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
    return object;
}

// Sending to a null object does nothing, so callers pass empty targets without a check.
template <class Handler>
void Send(const Handle<Object>& object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (const Handle<Handler>& handler : HandlersOn<Handler>(object)) {
        Guarded(object->name, [&] { (*handler.*method)(event); });
    }
}

// The first handler to name another object decides.
Handle<Object> NextTaker(const Handle<Object>& object, const PointerEvent& event) {
    for (const Handle<IDragHandler>& handler : HandlersOn<IDragHandler>(object)) {
        if (const Handle<Object> other = handler->HandOver(event)) return other;
    }
    return nullptr;
}

}  // namespace

DESCRIBE(engine::PointerRaycaster) {}

PointerEvents::PointerEvents() {
    Service<Input>();
    Service<FrameLoop>().Add(Phase::UiEvents, {this, &PointerEvents::Step});
}

Handle<Object> PointerEvents::ObjectAt(Vec2 point) {
    const std::vector<CanvasLayer> layers = ListCanvases();
    // Layers and items are walked from the last to the first, because the last is in front. An
    // object with input switched off is still returned, and so blocks what lies behind it.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        for (auto item = layer->items.rbegin(); item != layer->items.rend(); ++item) {
            if (layer->Hits(*item, point)) return &item->graphic->GetObject();
        }
    }
    return nullptr;
}

// One disabled raycaster anywhere up the chain is enough; an enabled one nearer to the object does
// not override it.
bool PointerEvents::TakesInput(Handle<Object> object) {
    for (; object; object = object->Parent()) {
        const Handle<PointerRaycaster> raycaster = object->Get<PointerRaycaster>();
        if (raycaster && !raycaster->IsEnabled()) return false;
    }
    return true;
}

bool PointerEvents::IsOverUi() const { return static_cast<bool>(ObjectAt(Service<Input>().Pointer())); }

void PointerEvents::Select(Handle<Object> object) {
    if (object == _selected) return;
    // The new selection is stored first, so a handler of `OnDeselect` that asks for `Selected()`
    // already gets it.
    Send(std::exchange(_selected, object), &IFocusHandler::OnDeselect, _event);
    Send(object, &IFocusHandler::OnSelect, _event);
}

void PointerEvents::Step() {
    const Input& input = Service<Input>();
    _event.position = input.Pointer();
    _event.delta = input.PointerDelta();
    _event.wheel = input.Wheel();
    const Input::Button button = input.UiButton();
    const bool moved = _event.delta != Vec2(0);
    const bool scrolled = _event.wheel != Vec2(0);

    // Listing the canvases is the whole cost, so a pointer at rest does not pay it.
    if (moved || scrolled || button.pressed || button.released) Hover();
    if (button.pressed) {
        Press();
    } else if (button.released) {
        Release();
    } else if (button.held && moved) {
        Move();
    }
    if (scrolled) Send(NearestWith<IWheelHandler>(_event.over), &IWheelHandler::OnWheel, _event);

    // Focus leaves an inactive object before the update is sent, so that object gets `OnDeselect`
    // instead.
    if (_selected && !_selected->IsActiveInHierarchy()) Select(nullptr);
    Send(_selected, &IFocusHandler::OnUpdateSelected, _event);
}

void PointerEvents::Hover() {
    const Handle<Object> hit = ObjectAt(_event.position);
    // Uses the raw hit, before input switches are considered: a press on a disabled panel still
    // counts as one on the UI.
    if (Service<Input>().UiButton().pressed) _pressStartedOnUi = static_cast<bool>(hit);
    _event.over = TakesInput(hit) ? hit : nullptr;

    std::vector<Handle<Object>> now;
    for (Handle<Object> object = _event.over; object; object = object->Parent()) now.push_back(object);
    // Comparing the two chains spares shared ancestors. When the pointer goes from one child to
    // its sibling, the parent gets neither an exit nor an enter.
    const std::vector<Handle<Object>> before = std::exchange(_hovered, now);
    for (const Handle<Object>& object : before) {
        if (std::ranges::count(now, object) == 0) Send(object, &IHoverHandler::OnPointerExit, _event);
    }
    for (const Handle<Object>& object : now) {
        if (std::ranges::count(before, object) == 0) Send(object, &IHoverHandler::OnPointerEnter, _event);
    }
}

void PointerEvents::Press() {
    _event.pressPosition = _event.position;
    // The three targets may differ: a press on a button inside a draggable list can click the one
    // and drag the other.
    _pressed = NearestWith<IPressHandler>(_event.over);
    _clickable = NearestWith<IClickHandler>(_event.over);
    _draggable = NearestWith<IDragHandler>(_event.over);
    _isDragging = false;

    Select(NearestWith<IFocusHandler>(_event.over));
    Send(_pressed, &IPressHandler::OnPointerDown, _event);
    Send(_draggable, &IDragHandler::OnGrab, _event);
}

void PointerEvents::Move() {
    if (!_isDragging) {
        const float travelled = glm::distance(_event.position, _event.pressPosition);
        const auto isFarEnough = [&](const auto& handler) { return travelled >= handler->DragThreshold(); };
        // One handler whose threshold is reached is enough: from (0, 0) to (6, 8) is 10 units,
        // which starts a drag at a threshold of 10. With no draggable the list is empty and
        // `none_of` is true, so nothing begins.
        if (std::ranges::none_of(HandlersOn<IDragHandler>(_draggable), isFarEnough)) return;
        BeginDrag();
    }
    Send(_draggable, &IDragHandler::OnDrag, _event);
}

void PointerEvents::BeginDrag() {
    // Only outwards, so that two handlers cannot pass a drag back and forth for ever.
    for (Handle<Object> taker; (taker = NextTaker(_draggable, _event)); _draggable = taker) {
        if (taker == _draggable || !_draggable->IsUnder(*taker)) break;
    }
    _isDragging = true;
    // A drag does not end in a click. A pressed object that is not the one dragged is let go now,
    // and clearing it keeps `Release` from sending a second `OnPointerUp`.
    _clickable = nullptr;
    if (_pressed != _draggable) Send(std::exchange(_pressed, nullptr), &IPressHandler::OnPointerUp, _event);
    Send(_draggable, &IDragHandler::OnBeginDrag, _event);
}

void PointerEvents::Release() {
    Send(std::exchange(_pressed, nullptr), &IPressHandler::OnPointerUp, _event);
    const Handle<Object> clickable = std::exchange(_clickable, nullptr);
    // A click needs the release to find the same click target as the press. If both are null,
    // nothing is sent.
    if (clickable == NearestWith<IClickHandler>(_event.over)) Send(clickable, &IClickHandler::OnClick, _event);
    const Handle<Object> draggable = std::exchange(_draggable, nullptr);
    if (std::exchange(_isDragging, false)) Send(draggable, &IDragHandler::OnEndDrag, _event);
}

}  // namespace engine
