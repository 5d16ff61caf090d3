#pragma once

#include "engine/core/delegate.hpp"
#include "engine/core/wait.hpp"

#include <vector>

namespace engine {

/// Delayed calls. Unlike a routine, one also runs when its target is inactive.
class Timers : public Tracked {
public:
    Timers();

    /// Calls back once when the wait is over, never inside this call: `After(Seconds(1), {this, &Hud::Hide})`.
    void After(Wait wait, Callback callback);

    void Cancel(const Callback& callback);
    void CancelAll(const Tracked& target);

private:
    struct Timer {
        Wait wait;
        Callback callback;
    };

    void Step();

    std::vector<Timer> _timers;
};

}  // namespace engine
