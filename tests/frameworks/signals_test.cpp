/*
 * Checks a hub that keeps a separate signal for each class, using listeners that add up the points
 * they hear. The dispatched values are 1, 10 and 100, so a total tells which dispatches arrived
 * and how often.
 */
#include "frameworks/signals/signal_hub.hpp"
#include "support/engine_test.hpp"

using namespace engine;
using namespace Ostrel::SignalHub;

namespace {

struct Scored : ASignal<int> {};
struct Missed : ASignal<int> {};

struct Listener : Tracked {
    void Hear(int points) { total += points; }
    int total = 0;
};

class Signals : public EngineTest {
protected:
    SignalHub hub;
    Listener x;
    Listener y;
};

TEST_F(Signals, EachClassHasItsOwnHandlersWhichAreRemovedOneAtATime) {
    hub.Get<Scored>().AddListener(&x, &Listener::Hear);
    hub.Get<Scored>().AddListener(&x, &Listener::Hear);
    hub.Get<Missed>().Dispatch(100);
    hub.Get<Scored>().Dispatch(1);
    // Changes nothing, since y never listened. The next call takes away one of x's two entries, so
    // x hears 1 twice and 10 once.
    hub.Get<Scored>().RemoveListener({&y, &Listener::Hear});
    hub.Get<Scored>().RemoveListener({&x, &Listener::Hear});
    hub.Get<Scored>().Dispatch(10);
    EXPECT_EQ(x.total, 12);
}

TEST_F(Signals, RemovingAnObjectsListenersEmptiesItsSignalsOnce) {
    hub.Get<Scored>().AddListener(&x, &Listener::Hear);
    hub.Get<Scored>().AddListener(&y, &Listener::Hear);
    hub.Get<Missed>().AddListener(&y, &Listener::Hear);
    // Empties Scored, y's entry included, because x listened there, while Missed keeps y. When
    // this is repeated below, x is listed nowhere and y stays.
    hub.RemoveAllListeners(&x);
    hub.Get<Scored>().Dispatch(100);
    hub.Get<Missed>().Dispatch(1);
    EXPECT_EQ(y.total, 1);

    hub.Get<Scored>().AddListener(&y, &Listener::Hear);
    hub.RemoveAllListeners(&x);
    hub.Get<Scored>().Dispatch(10);
    EXPECT_EQ(y.total, 11);
    EXPECT_THROW(hub.RemoveAllListeners(nullptr), std::invalid_argument);
}

TEST_F(Signals, HandlersMayComeAndGoDuringADispatch) {
    auto doomed = std::make_unique<Listener>();
    Scored& scored = hub.Get<Scored>();
    scored.AddListener(&x, [&](int) {
        hub.RemoveAllListeners(&x);
        scored.AddListener(&x, &Listener::Hear);
        doomed.reset();
    });
    scored.AddListener(doomed.get(), [](int) { FAIL() << "its object is gone"; });
    scored.AddListener(&y, &Listener::Hear);
    // Still reaches y, whose entry is removed on the way, but skips the destroyed object and the
    // handler that x has just added. The second dispatch finds that handler alone.
    scored.Dispatch(1);
    scored.Dispatch(10);
    EXPECT_EQ(x.total, 10);
    EXPECT_EQ(y.total, 1);
}

}  // namespace
