/*
 * Starts the publisher services when the component wakes and passes pauses on to the offloading
 * manager. Waking stores the component in a run-wide handle, and the static routine starter uses
 * that handle as its host.
 */
#include "publisher/brelkit_behaviour.hpp"

#include "engine/scene/object.hpp"
#include "publisher/local/analytics.hpp"
#include "publisher/local/initialisation.hpp"
#include "publisher/local/remote_config.hpp"
#include "publisher/offloading/api_offloading_manager.hpp"

using namespace engine;

DESCRIBE(Brelkit::Core::BrelkitBehaviour) {}

namespace Brelkit::Core {

using Internal::ApiOffloading::ApiOffloadingManager;

RoutineHandle BrelkitBehaviour::InvokeRoutine(Routine routine) {
    return *_instance ? (*_instance)->StartRoutine(std::move(routine)) : RoutineHandle();
}

void BrelkitBehaviour::OnWake() {
    *_instance = this;
    GetObject().KeepAcrossScenes();
    Service<Local::Analytics>().WatchForExceptions();
    ApiOffloadingManager::Initialize();
    // Before the boot reads the flags, which may have been fetched by a launcher.
    Service<Local::RemoteConfig>().TakeOffloadedAnswer();
    // Asking for the service constructs it, and its constructor schedules the finish for the next
    // frame.
    Service<Local::Initialisation>();
}

void BrelkitBehaviour::OnPause(bool paused) {
    if (!paused) return;
    ApiOffloadingManager::OnApplicationLostFocus();
    ApiOffloadingManager::OnApplicationPaused();
}

}  // namespace Brelkit::Core
