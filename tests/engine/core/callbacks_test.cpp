/*
 * Exercises handles, callbacks, events, timers, routines and tasks at awkward moments: a target
 * dies, a list changes during a call, or an awaited result never comes. Counter is the shared
 * target, and its Tracked base lets handles notice its end. Tests move time on with Step and
 * Advance, and the counts and traces read around those calls show when something ran.
 */
#include "engine/core/clock.hpp"
#include "engine/core/event.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/timers.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

struct Counter : Tracked {
    void Bump() { ++count; }
    void Reset() { count = 0; }
    // Touches the Counter after both waits, so it must not resume once its owner is gone. The
    // unused pointer lives in the coroutine frame, and its use count tells a test whether that
    // frame was freed.
    Task<int> Double(Task<int> source, std::shared_ptr<int> /*held by the frame*/) {
        const int value = co_await source;
        co_await NextFrame();
        Bump();
        co_return value * 2;
    }

    int count = 0;
};

Routine Inner(std::string* trace, bool fails) {
    *trace += "b";
    co_await Seconds(0.5);
    if (fails) throw std::runtime_error("inner failed");
    *trace += "c";
}

// The traces are passed as pointers, so the strings must outlive the routine.
Routine Outer(std::string* trace, bool fails) {
    *trace += "a";
    co_await Inner(trace, fails);
    *trace += "d";
}

using Callbacks = EngineTest;

TEST_F(Callbacks, AHandleNeverSeesTheObjectThatReusesItsSlot) {
    auto first = std::make_unique<Counter>();
    const Handle<Counter> handle = first.get();
    first.reset();
    // Built only after the first object is gone, so that it can take over the slot the handle
    // still refers to.
    const Counter second;
    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_THROW(handle->Bump(), std::logic_error);
}

TEST_F(Callbacks, AreEqualWhenFunctionAndTargetAre) {
    Counter a;
    Counter b;
    EXPECT_TRUE(Callback(&a, &Counter::Bump) == Callback(&a, &Counter::Bump));
    EXPECT_FALSE(Callback(&a, &Counter::Bump) == Callback(&b, &Counter::Bump));
    EXPECT_FALSE(Callback(&a, &Counter::Bump) == Callback(&a, &Counter::Reset));
    // Two lambdas with the same text still have different types, so these callbacks differ
    // although their target is the same.
    EXPECT_FALSE(Callback(&a, [] {}) == Callback(&a, [] {}));
}

TEST_F(Callbacks, AnEventToleratesChangesWhileItIsRaised) {
    Event<> event;
    Counter late;
    auto doomed = std::make_unique<Counter>();
    event.Add([&] {
        doomed.reset();
        event.Add({&late, &Counter::Bump});
    });
    event.Add({doomed.get(), [] { FAIL() << "ran after its owner was destroyed"; }});
    // The first listener destroys the owner of the second and adds a third. The second is skipped,
    // and the third waits for the next raise.
    event.Raise();
    EXPECT_EQ(late.count, 0);
    // The first listener now adds late once more. Only the copy from the previous raise runs, so
    // the count is 1 and not 2.
    event.Raise();
    EXPECT_EQ(late.count, 1);
}

TEST_F(Callbacks, ARelayPassesTheArgumentsOnUntilItsOwnerGoes) {
    Event<int> from;
    Event<int> to;
    int received = 0;
    to.Add([&](int value) { received += value; });
    auto owner = std::make_unique<Counter>();
    from.Relay(owner.get(), to);
    from.Raise(3);
    EXPECT_EQ(received, 3);
    owner.reset();
    from.Raise(4);
    EXPECT_EQ(received, 3);
}

TEST_F(Callbacks, TimersFollowTheirClockAndCanBeCancelled) {
    Counter scaled;
    Counter real;
    Counter cancelled;
    Service<Clock>().SetTimeScale(0.5F);
    Service<Timers>().After(Seconds(1), {&scaled, &Counter::Bump});
    Service<Timers>().After(RealSeconds(1), {&real, &Counter::Bump});
    Service<Timers>().After(Seconds(1), {&cancelled, &Counter::Bump});
    // Cancelling finds the timer by an equal callback, so the target and the function must both
    // match.
    Service<Timers>().Cancel({&cancelled, &Counter::Bump});
    // Sixty steps make one real second. At the 60th the real timer fires, while the scaled one has
    // seen only half a second.
    Step(59);
    EXPECT_EQ(real.count, 0);
    Step();
    EXPECT_EQ(std::pair(real.count, scaled.count), std::pair(1, 0));
    Advance(5);
    EXPECT_EQ(std::tuple(real.count, scaled.count, cancelled.count), std::tuple(1, 1, 0));
}

TEST_F(Callbacks, RoutinesStartAtOnceNestAndEndWithTheirOwnerOrAnError) {
    const Counter owner;
    auto doomed = std::make_unique<Counter>();
    std::string whole;
    std::string orphaned;
    std::string failed;
    const RoutineHandle running = Service<Routines>().Start(owner, Outer(&whole, false));
    Service<Routines>().Start(*doomed, Outer(&orphaned, false));
    Service<Routines>().Start(owner, Outer(&failed, true));
    // Start runs the routine at once up to its first wait, inside the nested Inner, before any
    // frame has passed.
    EXPECT_EQ(whole, "ab");
    EXPECT_TRUE(running);
    doomed.reset();
    Advance(0.5);
    EXPECT_EQ(whole, "abcd");
    EXPECT_EQ(orphaned, "ab");
    // The exception leaves Inner and ends Outer too, so neither "c" nor "d" is added, and the
    // error is logged once.
    EXPECT_EQ(failed, "ab");
    EXPECT_FALSE(running);
    EXPECT_EQ(log.TakeErrors("inner failed"), 1);
}

TEST_F(Callbacks, TasksCarryResultsAndReportAFailureOnlyIfNobodyLooks) {
    Counter owner;
    const TaskSource<int> good;
    const Task<int> doubled = owner.Double(good.GetTask(), nullptr);
    good.Complete(21);
    // Double waits for the next frame after its source completes, so the result needs this step.
    Step();
    EXPECT_EQ(doubled.Result(), 42);

    const TaskSource<int> bad;
    const Task<int> watched = owner.Double(bad.GetTask(), nullptr);
    // Both tasks fail, but the result of this one is dropped, so its failure goes to the log. The
    // watched one throws from Result instead and adds no second entry.
    owner.Double(bad.GetTask(), nullptr);
    bad.Fail(std::make_exception_ptr(std::runtime_error("no reply")));
    EXPECT_THROW(watched.Result(), std::runtime_error);
    EXPECT_EQ(log.TakeErrors("no reply"), 1);
}

TEST_F(Callbacks, ATaskIsFreedWhenItsOwnerOrItsSourceGoes) {
    const auto held = std::make_shared<int>();
    auto owner = std::make_unique<Counter>();
    // The temporary source dies at the end of this statement. Nothing can complete the wait any
    // more, so the frame is freed and its copy of held released.
    owner->Double(TaskSource<int>().GetTask(), held);
    EXPECT_EQ(held.use_count(), 1);

    const TaskSource<int> source;
    const Task<int> task = owner->Double(source.GetTask(), held);
    owner.reset();
    source.Complete(1);
    Step();
    EXPECT_FALSE(task.IsDone());
    EXPECT_EQ(held.use_count(), 1);
}

TEST(RunLocals, BelongToOneRun) {
    static const RunLocal<int> kVisits;
    Runtime first;
    *kVisits = 3;
    // Constructing a Runtime makes it the current one, so the value read next starts from zero.
    // The Scope then makes the first current again, with its 3 intact.
    const Runtime second;
    EXPECT_EQ(*kVisits, 0);
    const Runtime::Scope back(first);
    EXPECT_EQ(*kVisits, 3);
}

}  // namespace
}  // namespace engine
