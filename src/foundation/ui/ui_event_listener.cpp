/*
 * Puts a forwarder component on an object, or reuses the one it has, and stores the caller's
 * parameter in it. The overloads differ in what they add: a press margin, a toggle to listen to or
 * a scroll view to feed.
 */
#include "foundation/ui/ui_event_listener.hpp"

using namespace engine;

namespace UIEventListener {
namespace {

template <class Forwarder>
Handle<Forwarder> Attach(Object& object, std::any parameter) {
    const Handle<Forwarder> forwarder = object.GetOrAdd<Forwarder>();
    forwarder->parameter = std::move(parameter);
    return forwarder;
}

}  // namespace

Handle<UIEventPointer> GetPointer(Handle<Object> go, std::any p) {
    return go ? Attach<UIEventPointer>(*go, std::move(p)) : nullptr;
}

// Needs an existing object. The margin replaces that of an earlier call.
Handle<UIEventPointer> GetLongPointer(Handle<Object> go, std::any p, float longMarginTime) {
    const auto pointer = Attach<UIEventPointer>(*go, std::move(p));
    pointer->longPressTimeMargin = longMarginTime;
    return pointer;
}

Handle<UIEventPointer> GetPointer(Handle<Toggle> toggle, std::any p) {
    const auto pointer = Attach<UIEventPointer>(toggle->GetObject(), std::move(p));
    // OnToggleValueChanged passes this handle on to its callbacks, so it is set before the
    // subscription.
    pointer->toggle = toggle;
    toggle->valueChanged.Add({pointer, &UIEventPointer::OnToggleValueChanged});
    return pointer;
}

Handle<UIEventDrag> GetDrag(Handle<Object> go, std::any p) { return Attach<UIEventDrag>(*go, std::move(p)); }

Handle<UIEventDrag> GetDrag(Handle<ScrollView> sr, std::any p) {
    const auto drag = Attach<UIEventDrag>(sr->GetObject(), std::move(p));
    drag->sr = sr;
    return drag;
}

}  // namespace UIEventListener
