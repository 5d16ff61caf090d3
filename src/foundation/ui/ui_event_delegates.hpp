#pragma once

#include "engine/core/event.hpp"
#include "engine/ui/controls/toggle.hpp"

#include <any>

/// The callback lists of the forwarders. Each ends with the parameter that the forwarder was attached with.
namespace UIEventListener {

using VoidDelegate1 = engine::Event<engine::Handle<engine::Object>, const engine::PointerEvent&, const std::any&>;
using VoidDelegate2 = engine::Event<const engine::PointerEvent&, const std::any&>;
using VoidDelegate3 = engine::Event<engine::Handle<engine::Toggle>, bool, const std::any&>;
template <class T>
using VoidDelegate4 = engine::Event<engine::Handle<engine::Object>, const engine::PointerEvent&, const T&>;

}  // namespace UIEventListener
