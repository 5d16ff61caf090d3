/*
 * Dispatches one signal on update and another on late update while ticking is on; Init turns it
 * on, and the hub is not touched before.
 */
#include "frameworks/utility/tickable_manager.hpp"

DESCRIBE(Ostrel::Utility::TickableManager::TickableManager) {
    STATE(_isTicking);
    INJECTED(_signalHub);
    IMPLEMENTS(InjectionFramework::IInitializable);
}

namespace Ostrel::Utility::TickableManager {

void TickableManager::OnUpdate() {
    if (_isTicking) _signalHub->Get<TickSignal>().Dispatch();
}

void TickableManager::OnLateUpdate() {
    if (_isTicking) _signalHub->Get<LateTickSignal>().Dispatch();
}

}  // namespace Ostrel::Utility::TickableManager
