/*
 * Exercises event broadcasts, Tick timers and tweens, the call queue and the pooled safe timer.
 * Listener appends a word for each call to one string, so that a single comparison covers both the
 * number and the order of calls. RunTicks advances the engine and then Tick, frame by frame, which
 * is how time reaches timers, tweens, queue and pool.
 */
#include "engine/core/clock.hpp"
#include "foundation/clock/queue_action.hpp"
#include "foundation/clock/safe_timer.hpp"
#include "foundation/clock/tick.hpp"
#include "foundation/events/event_center.hpp"
#include "support/engine_test.hpp"

#include <gmock/gmock.h>

using namespace engine;

namespace {

struct Listener : Tracked {
    void Ping() { heard += "ping "; }
    void Flag(bool value) { heard += value ? "on " : "off "; }
    // Takes one argument as Flag does, but of another type, to provoke a signature conflict.
    void Number(float /*value*/) {}
    void Word(std::string word) { heard += word; }

    std::string heard;
};

class Messaging : public EngineTest {
protected:
    static void RunTicks(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            Tick::Update();
        }
    }

    Listener listener;
};

TEST_F(Messaging, TheFirstListenerFixesAnEventsSignatureUntilTheLastLeaves) {
    constexpr EGameEvent kEvent = EGameEvent::Input_IsCanHandleInput;
    EventCenter::AddListener(kEvent, &listener, &Listener::Flag);
    // The same listener counts twice, hence "on on "; one removal takes away one entry, and the
    // other still hears "off ".
    EventCenter::AddListener(kEvent, &listener, &Listener::Flag);
    EventCenter::Broadcast(kEvent, true);
    EventCenter::RemoveListener(kEvent, &listener, &Listener::Flag);
    EventCenter::Broadcast(kEvent, false);
    EXPECT_EQ(listener.heard, "on on off ");

    // Both signatures print as Callback`1 because the text shows only the number of arguments;
    // bool against float is still refused.
    EXPECT_THAT([&] { EventCenter::AddListener(kEvent, &listener, &Listener::Number); },
                testing::ThrowsMessage<EventCenter::ListenerException>(testing::EndsWith(
                    "Input_IsCanHandleInput. Current listeners have type Callback`1 and listener being added has type "
                    "Callback`1")));
    EXPECT_THROW(EventCenter::Broadcast(kEvent), EventCenter::BroadcastException);

    // This takes the last entry, after which the event has no signature and accepts Number.
    EventCenter::RemoveListener(kEvent, &listener, &Listener::Flag);
    EXPECT_THROW(EventCenter::RemoveListener(kEvent, &listener, &Listener::Flag), EventCenter::ListenerException);
    EXPECT_NO_THROW(EventCenter::AddListener(kEvent, &listener, &Listener::Number));
}

TEST_F(Messaging, ABroadcastFinishesAsItBeganEvenThroughACleanup) {
    // Cleanup runs first and empties the event center in mid-broadcast. The listener behind it
    // still gets this ping, and the second broadcast finds nobody.
    EventCenter::AddListener(EGameEvent::Scene_Clearance, Callback(&EventCenter::Cleanup));
    EventCenter::AddListener(EGameEvent::Scene_Clearance, &listener, &Listener::Ping);
    EventCenter::Broadcast(EGameEvent::Scene_Clearance);
    EventCenter::Broadcast(EGameEvent::Scene_Clearance);
    EXPECT_EQ(listener.heard, "ping ");
}

TEST_F(Messaging, TickTimersCountTheirRunsOnTheirOwnClock) {
    Listener scaled;
    Listener removed;
    auto doomed = std::make_unique<Listener>();
    // Scaled time stands still from here on, so the timer added with false never comes due, while
    // the others run on real steps.
    Service<Clock>().SetTimeScale(0);
    Tick::AddCallback({&listener, &Listener::Ping}, 0.5F, 3);
    Tick::AddCallback({&scaled, &Listener::Ping}, 0.5F, 1, false);
    Tick::AddCallback({&removed, &Listener::Ping}, 0.5F);
    Tick::AddCallback({doomed.get(), [] { FAIL() << "a timer outlived its target"; }}, 0.5F);
    // An equal target and method are enough to find the timer again.
    Tick::RemoveCallback({&removed, &Listener::Ping});
    doomed.reset();
    RunTicks(60);
    // Sixty frames are one second, enough for two runs at 0.5 seconds. The next two seconds would
    // hold four more, but the count of 3 allows one.
    EXPECT_EQ(listener.heard, "ping ping ");
    RunTicks(120);
    EXPECT_EQ(listener.heard, "ping ping ping ");
    EXPECT_EQ(scaled.heard + removed.heard, "");
}

TEST_F(Messaging, TickKeepsEachPerFrameCallbackOnceAndEndsTweensOnTheirTarget) {
    Tick::AddUpdate({&listener, &Listener::Ping});
    Tick::AddUpdate({&listener, &Listener::Ping});
    std::vector<float> reports;
    // The value moves by 1 a frame and 1.5 is the least change reported: 1 is held back, 2 is
    // reported, and 3 is reported because it is the end.
    Tick::StartTweenFloat(0, 3, 3 / 60.0F, [&](float value) { reports.push_back(value); }, {}, 1.5F);
    RunTicks(1);
    Tick::RemoveUpdate({&listener, &Listener::Ping});
    RunTicks(5);
    EXPECT_EQ(listener.heard, "ping ");
    EXPECT_THAT(reports, testing::ElementsAre(testing::FloatNear(2, 1e-3F), 3));
}

TEST_F(Messaging, QueuedCallsRunOneAPassInTheOrderOfTheirCallbacks) {
    const Delegate<void(std::string)> first(&listener, &Listener::Word);
    QueueAction::AddCallback(first, {"a"});
    QueueAction::AddCallback(Delegate<void(bool)>(&listener, &Listener::Flag), {true});
    // This call joins the group that "a" opened, so it runs before the flag queued ahead of it.
    QueueAction::AddCallback(first, {"b"});
    RunTicks(2);
    EXPECT_EQ(listener.heard, "ab");
    RunTicks(2);
    EXPECT_EQ(listener.heard, "abon ");
}

TEST_F(Messaging, ASafeTimerLatchesAndComesBackFromItsPoolCleared) {
    using Pool = ScriptPool<ZLib::SafeTimer>;
    const auto timer = Pool::GetIdleObject();
    timer->Start(2, 1);
    EXPECT_FALSE(timer->IsOK());
    Advance(1.1);
    EXPECT_TRUE(timer->IsOK());
    // Once the timer has been ready, a new start time does not take that back.
    timer->OnResetStartTime(-5);
    EXPECT_TRUE(timer->IsOK());

    timer->RecoveryScriptPool();
    // A second return must not park the timer twice, or the pool would hand it out to two users.
    timer->RecoveryScriptPool();
    EXPECT_EQ(Pool::GetIdleObject(), timer);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_NE(Pool::GetIdleObject(), timer);

    timer->RecoveryScriptPool();
    // After 301 seconds of ticks the pool has let go of the parked timer.
    RunTicks(60 * 301);
    EXPECT_NE(Pool::GetIdleObject(), timer);
}

}  // namespace
