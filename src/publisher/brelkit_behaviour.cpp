#include "publisher/brelkit_behaviour.hpp"

#include "engine/scene/object.hpp"
#include "publisher/local/analytics.hpp"
#include "publisher/local/initialisation.hpp"

using namespace engine;

DESCRIBE(Brelkit::Core::BrelkitBehaviour) {}

namespace Brelkit::Core {

RoutineHandle BrelkitBehaviour::InvokeRoutine(Routine routine) {
    return *_instance ? (*_instance)->StartRoutine(std::move(routine)) : RoutineHandle();
}

void BrelkitBehaviour::OnWake() {
    *_instance = this;
    GetObject().KeepAcrossScenes();
    Service<Local::Analytics>().WatchForExceptions();
    Service<Local::Initialisation>();
}

}  // namespace Brelkit::Core
