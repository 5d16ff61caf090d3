#pragma once

#include "engine/scene/component.hpp"

namespace Brelkit::Core {

/// The SDK's foothold in the world. It is made once a run and outlives every scene.
class BrelkitBehaviour : public engine::Component {
public:
    REFLECT(BrelkitBehaviour, engine::Component)

    /// Runs a routine that no scene change ends. Without a host nothing runs, and the handle tests false.
    static engine::RoutineHandle InvokeRoutine(engine::Routine routine);

private:
    void OnWake() override;
    void OnPause(bool paused) override;

    static inline engine::RunLocal<engine::Handle<BrelkitBehaviour>> _instance;
};

}  // namespace Brelkit::Core
