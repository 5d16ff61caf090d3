#pragma once

#include "engine/scene/component.hpp"

#include <memory>
#include <vector>

namespace Zarnik::Tavrin::Server {

struct TavrinDelayedCallback {
    /// Real seconds since the run began.
    double CallbackTime = 0;
    engine::Callback Callback;
    /// It runs every frame, and stays.
    bool Periodic = false;
};

/// The backend's own timer, on real time. It survives scene loads; destroying its object drops every entry.
class TavrinTimer : public engine::Component {
public:
    REFLECT(TavrinTimer, engine::Component)

    void DelayedCallback(double seconds, engine::Callback callback);
    /// Calls back every frame until it is cancelled.
    void UpdateCallback(engine::Callback callback);
    /// Removes every entry of that callback. One that is due in the step under way still runs.
    void CancelCallback(const engine::Callback& callback);

private:
    void OnWake() override;
    void OnUpdate() override;

    std::vector<std::shared_ptr<TavrinDelayedCallback>> _callbacks;
};

}  // namespace Zarnik::Tavrin::Server
