#pragma once

#include "engine/scene/object.hpp"
#include "foundation/ui/ui_event_drag.hpp"
#include "foundation/ui/ui_event_pointer.hpp"

/// Attaches the forwarders that turn an object's pointer events into plain callbacks. Asking again gives the same
/// forwarder, with the new parameter.
///
///     UIEventListener::GetPointer(nextBtn)->onClick.Add({this, &MainUi::OnClick});
///     void MainUi::OnClick(Handle<Object> go, const PointerEvent&, const std::any& parameter);
namespace UIEventListener {

/// None for no object.
engine::Handle<UIEventPointer> GetPointer(engine::Handle<engine::Object> go, std::any p = {});
engine::Handle<UIEventPointer> GetLongPointer(engine::Handle<engine::Object> go, std::any p, float longMarginTime);
/// Every call subscribes anew, so after two each change is reported twice.
engine::Handle<UIEventPointer> GetPointer(engine::Handle<engine::Toggle> toggle, std::any p = {});

engine::Handle<UIEventDrag> GetDrag(engine::Handle<engine::Object> go, std::any p = {});
engine::Handle<UIEventDrag> GetDrag(engine::Handle<engine::ScrollView> sr, std::any p = {});

/// None for no object.
template <class T>
engine::Handle<UIEventPointerT<T>> GetPointerT(engine::Handle<engine::Object> go) {
    return go ? go->GetOrAdd<UIEventPointerT<T>>() : nullptr;
}

template <class T>
engine::Handle<UIEventPointerT<T>> GetPointerT(engine::Handle<engine::Object> go, T t) {
    const auto pointer = GetPointerT<T>(go);
    if (pointer) {
        pointer->parameter = t;
        pointer->paramT = std::move(t);
    }
    return pointer;
}

}  // namespace UIEventListener
