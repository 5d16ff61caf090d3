/*
 * Runs tweens through simulated frames and compares positions, scales, colours and callback order
 * with values worked out by hand. The fixture gives a test one box and a string of notes: tweens
 * change the box, Step and Advance move the clock, and callbacks append letters whose order is
 * checked at the end. The expected numbers rest on a default step of a sixtieth of a second, so 30
 * steps make 0.5 s. MoveX is linear, which lets a position be read straight off the elapsed
 * fraction.
 */
#include "engine/motion/tween.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/object.hpp"
#include "support/engine_test.hpp"

#include <algorithm>

namespace engine {
namespace {

// A target that is no scene object, whose fields are reached through member pointers.
struct Lamp : Tracked {
    Color color;
    float level = 0;
};

class TweenTest : public EngineTest {
protected:
    float X() const { return box->LocalPosition().x; }
    Tween MoveX(float to, float seconds) {
        return TweenLocalPosition(*box, Axis::X, to, seconds).SetEase(Ease::Linear);
    }
    Callback Note(char letter) {
        return [this, letter] { notes += letter; };
    }
    float Yaw() const { return box->LocalEuler().y; }

    Handle<Object> box = Object::Create("Box");
    std::string notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const EnumMember& member : EnumMembers(Ease())) {
        const auto ease = static_cast<Ease>(member.value);
        // Step is a jump in itself, so neighbouring samples cannot be close.
        if (ease == Ease::Step) continue;
        for (int i = 0; i < 1000; ++i) {
            const float time = static_cast<float>(i) / 1000;
            // Samples 0.001 apart may differ by 0.025, which allows steep curves but catches
            // pieces that do not meet. The last pair is 0.999 and 1.
            ASSERT_NEAR(Evaluate(ease, time), Evaluate(ease, time + 0.001F), 0.025) << member.name << " at " << time;
        }
    }
    // OutBack overshoots its end, so a value above 1 is right here.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58F), 1.1, 1e-3);
    EXPECT_NEAR(Evaluate(Ease::InCubic, 0.5F), 0.125, 1e-6);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 0.5F), 0.765625, 1e-5);
}

TEST_F(TweenTest, DefaultsToOutQuadAndEndsExactlyOnTimeEvenWhenHidden) {
    box->SetActive(false);
    box->SetLocalScale(100.7F);
    TweenLocalPosition(*box, {4, 0, 0}, 0.5F);
    const Tween tween = TweenScale(*box, 0.1F, 0.5F).OnComplete(Note('c'));
    Step(15);
    // After 15 of 30 frames OutQuad gives 1 - 0.5 * 0.5 = 0.75, and 0.75 of 4 is 3.
    EXPECT_NEAR(X(), 3, 1e-4);
    Step(14);
    EXPECT_EQ(notes, "");
    // The 30th frame must finish the tween, so rounding in the summed steps may not cost one more
    // frame.
    Step();
    EXPECT_EQ(notes, "c");
    // Compared exactly: 100.7 + (0.1 - 100.7) need not give back 0.1 in floats, so the end value
    // itself has to be set.
    EXPECT_EQ(box->LocalScale(), Vec3(0.1F));
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndTheStartCallback) {
    MoveX(10, 1).SetRelative().SetDelay(1).OnStart([&] { box->SetLocalPosition({100, 0, 0}); });
    Advance(0.9);
    EXPECT_EQ(X(), 0);
    // At 1.5 s the tween is halfway. Its start was read as 100, after OnStart moved the box, so x
    // is 100 + 5.
    Advance(0.6);
    EXPECT_NEAR(X(), 105, 1e-3);
}

TEST_F(TweenTest, WithoutDurationItEndsInTheSameFrameEvenFromACallback) {
    // A negative duration counts as none. The inner tween is started from the callback and must
    // still finish within the one Step, even with time standing still.
    MoveX(1, -0.3F).OnComplete([&] { MoveX(2, 0).OnComplete(Note('c')); });
    Service<Clock>().SetTimeScale(0);
    Step();
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTheGameStandsStill) {
    Service<Clock>().SetTimeScale(0);
    MoveX(1, 1);
    TweenScale(*box, 2, 1).SetUnscaled();
    Advance(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(box->LocalScale(), Vec3(2));
}

TEST_F(TweenTest, TheLaterOfTwoWinsOnlyTheChannelsTheyShare) {
    TweenLocalPosition(*box, {8, 8, 8}, 1).OnComplete(Note('a'));
    Step();
    // Takes over x alone and ends first, hence "ba". The older tween still runs to its end and
    // calls back, but x stays at -1 and does not go on to 8.
    MoveX(-1, 0.1F).OnComplete(Note('b'));
    Lamp lamp;
    TweenField(lamp, &Lamp::color, Color{1, 0, 0, 1}, 1);
    TweenAlpha(lamp, &Lamp::color, 0.25F, 0.1F);
    TweenField(lamp, &Lamp::level, 3, 0.1F);
    Advance(1);
    EXPECT_EQ(box->LocalPosition(), Vec3(-1, 8, 8));
    EXPECT_EQ(lamp.color, (Color{1, 0, 0, 0.25F}));
    EXPECT_EQ(lamp.level, 3);
    EXPECT_EQ(notes, "ba");
}

TEST_F(TweenTest, Loops) {
    struct Case {
        LoopType type;
        float inSecondRun;
        float atEnd;
    };
    // A quarter into the second run, Restart is at 1, Yoyo is on its way back at 4 - 1 = 3, and
    // Incremental is at 4 + 1 = 5. Four runs end at 4, at 0 because their number is even, and at 4
    // * 4 = 16.
    for (const Case& expected :
         {Case{LoopType::Restart, 1, 4}, Case{LoopType::Yoyo, 3, 0}, Case{LoopType::Incremental, 5, 16}}) {
        box->ResetLocalPose();
        MoveX(4, 1).SetLoops(4, expected.type).OnComplete(Note('c'));
        Advance(1.25);
        EXPECT_NEAR(X(), expected.inSecondRun, 1e-3);
        Advance(3);
        EXPECT_EQ(X(), expected.atEnd);
    }
    EXPECT_EQ(notes, "ccc");
}

TEST_F(TweenTest, RotationsTakeTheShortWayTheLongWayOrGoOnForEver) {
    // Kills the tween and resets the pose after reading the yaw, so that each case starts from a
    // clean box, even after an endless tween.
    const auto yawAfter = [&](const Tween& tween, double seconds) {
        tween.SetEase(Ease::Linear);
        Advance(seconds);
        const float yaw = Yaw();
        tween.Kill();
        box->ResetLocalPose();
        return yaw;
    };
    // The short way to 300 is 60 degrees backwards, so halfway is -30, read as 330.
    EXPECT_NEAR(yawAfter(TweenRotation(*box, {0, 300, 0}, 1), 0.5), 330, 0.01);
    EXPECT_NEAR(yawAfter(TweenLocalRotation(*box, {0, 360, 0}, 1, Turn::Beyond360), 0.25), 90, 0.01);
    box->SetLocalEuler({0, 20, 0});
    // A relative turn keeps its full 720 degrees: a quarter is 180, added to the 20 it began at.
    EXPECT_NEAR(yawAfter(TweenRotation(*box, {0, 720, 0}, 1).SetRelative(), 0.25), 200, 0.01);
    // 2.55 s are 25.5 runs of 10 degrees each.
    const Tween endless = TweenRotation(*box, {0, 10, 0}, 0.1F).SetLoops(Tween::kForever, LoopType::Incremental);
    EXPECT_NEAR(yawAfter(endless, 2.55), 255, 0.01);
}

TEST_F(TweenTest, KillCompleteAndDestruction) {
    // Complete jumps to the end and calls back at once. The kills below do neither, so x stays at
    // 5 and no 'x' is noted.
    MoveX(5, 1).OnComplete(Note('c')).Complete();
    EXPECT_EQ(X(), 5);
    MoveX(9, 1).OnComplete(Note('x'));
    KillTweens(*box);
    MoveX(9, 1).SetId("wobble").OnComplete(Note('x'));
    KillTweensWithId("wobble");
    Advance(2);
    EXPECT_EQ(X(), 5);

    const Tween orphan = MoveX(9, 1).OnComplete(Note('x'));
    box->Destroy();
    Advance(2);
    // The tween went with its object, and completing it through the old handle does nothing.
    orphan.Complete();
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, CallbacksMayKillStartAndThrow) {
    TweenValue(*box, 0, 10, 1, [](int) { throw std::runtime_error("bad setter"); });
    TweenScale(*box, 2, 0).OnComplete([] { throw std::runtime_error("bad callback"); });
    // Kills its own tween and starts a hundred others while the update is still under way.
    // OnComplete of the killed one must not follow, and the new ones must still arrive at 7.
    MoveX(1, 0.5F).OnComplete(Note('x')).OnUpdate([&] {
        KillTweens(*box);
        for (int i = 0; i < 100; ++i) MoveX(7, 0.1F);
    });
    Advance(1);
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(log.TakeErrors("bad"), 2);
}

TEST_F(TweenTest, PunchesAndShakesSwingAndComeHomeWithoutTouchingTheGamesChance) {
    // Draws from a copy, so the next number of the game is known without being used up.
    const std::uint32_t nextDraw = Random(Service<Random>()).Next();
    TweenScale(*box, 2, 1);
    ShakePosition(*box, Vec3(0.1F), 1, {.vibrations = 45});
    float largest = 0;
    float furthest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        // Punches start at frames 4, 12, 20, 28 and 36 and last 24 frames each, so they overlap.
        if (frame < 40 && frame % 8 == 4) PunchScale(*box, Vec3(0.2F), 0.4F);
        Step();
        largest = std::max(largest, box->LocalScale().x);
        furthest = std::max(furthest, glm::length(box->LocalPosition()));
    }
    // The scale of 2 plus one punch of 0.2: overlapping punches may not pile up.
    EXPECT_NEAR(largest, 2.2, 0.02);
    EXPECT_NEAR(furthest, 0.08, 0.021);
    EXPECT_EQ(box->LocalScale(), Vec3(2));
    EXPECT_EQ(box->LocalPosition(), Vec3(0));
    EXPECT_EQ(Service<Random>().Next(), nextDraw);
}

TEST_F(TweenTest, JumpsAndCustomCurves) {
    TweenJump(*box, {2, 0, 0}, 3, 1);
    float value = 0;
    TweenValue(*box, 0.0F, 10, 1, [&](float now) {
        // The curve runs from 0 to 2 in its own time and is stretched over the tween's second.
        // Half a second is its point 1, where 0.9 of 10 gives 9.
        value = now;
    }).SetEase(FromJson<Curve>(Json::Parse("[[0, 0], [1, 0.9], [2, 1]]")));
    Advance(0.5);
    EXPECT_NEAR(glm::distance(box->Position(), Vec3(1, 3, 0)), 0, 1e-4);
    EXPECT_NEAR(value, 9, 1e-3);
}

TEST_F(TweenTest, ASequenceRunsItsTweensInTurnAndLosesNoCallbackToALongFrame) {
    // One run lasts 3 s: x goes to 4 while the joined scale takes the first half second, a second
    // passes idle, and x goes back to 0.
    const auto start = [&] {
        box->ResetLocalPose();
        return Sequence(*box)
            .InsertCallback(0, Note('a'))
            .Append(MoveX(4, 1))
            .Join(TweenScale(*box, 3, 0.5F))
            .AppendInterval(1)
            .Append(MoveX(0, 1).OnComplete(Note('b')))
            .SetLoops(2)
            .OnComplete(Note('c'));
    };
    start();
    Advance(0.5);
    EXPECT_NEAR(X(), 2, 1e-3);
    EXPECT_EQ(box->LocalScale(), Vec3(3));
    // At 2.75 s x is three quarters of the way back, at 1. At 3.25 s it is 1 again, but now on its
    // way out in the second run.
    Advance(2.25);
    EXPECT_NEAR(X(), 1, 1e-3);
    Advance(0.5);
    EXPECT_NEAR(X(), 1, 1e-3);
    Advance(3);
    EXPECT_EQ(notes, "ababc");

    // Completing a fresh sequence passes over both runs at once, and still every callback comes,
    // in order.
    start().Complete();
    EXPECT_EQ(notes, "ababcababc");
    start().Kill();
    EXPECT_FALSE(IsTweening(*box));
}

}  // namespace
}  // namespace engine
