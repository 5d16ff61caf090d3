/*
 * Plays small animation documents on an instantiated pet and compares its transforms, fields and
 * active flags with values worked out from the keys. kPet gives the rest pose, kMoves the states
 * and transitions, and the AnimatorTest constructor provides both before it instantiates the
 * template that refers to the animation. Triggers and flags then choose a state, which writes to
 * the objects as time advances. The last test covers TweenAnimation, which moves an object without
 * states.
 */
#include "engine/motion/animator.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/core/clock.hpp"
#include "engine/motion/tween_animation.hpp"
#include "engine/scene/templates.hpp"
#include "support/engine_test.hpp"

#include <gmock/gmock.h>

namespace engine {

class TestCollar : public Component {
public:
    REFLECT(TestCollar, Component)
    Color color{0, 0, 1, 1};
    float shine = 2;
};

DESCRIBE(TestCollar) { FIELDS(color, shine); }

namespace {

// The expected numbers build on these rest values: Body at height 5 with scale 2, its Leg turned
// by 10. The second Leg rests at 0 and shows that one track name reaches objects in different
// branches.
constexpr const char* kPet = R"({
    "Animator": {"animation": "Assets/pet.anim.json"},
    "children": [{"name": "Body", "position": [0, 5, 0], "scale": 2, "TestCollar": {},
                  "children": [{"name": "Leg", "rotation": [10, 0, 0]}, {"name": "Heart", "active": false}]},
                 {"name": "OtherBody", "children": [{"name": "Leg"}]}]})";

// Position and rotation tracks add to the rest pose, while scale multiplies it. The question mark
// in "Tail?" lets a track name an object the pet lacks. The guarded Start must stand before the
// plain one, which would otherwise win even when IsVIP is set.
constexpr const char* kMoves = R"({
    "start": "Idle", "fade": 0.5,
    "states": {
        "Idle": {},
        "Walk": {"length": 2, "loop": true, "fade": 0, "tracks": {
            "Leg": {"rotation.x": {"wave": 30}},
            "Tail?": {"rotation.y": {"wave": 30}},
            "Body": {"position.y": [[0, 0], [1, 4, "Linear"], [2, 0, "Linear"]]}}},
        "Combo": {"next": "Idle", "fade": 0, "tracks": {
            "Body/Heart": {"active": [[0, false], [0.25, true]]},
            "Body": {"scale": [[0, 1], [1, 3]], "TestCollar.color.a": [[0, 1], [1, 0]], "TestCollar.shine": 7}}},
        "Bow": {"tracks": {"Body": {"position": [0, 0, 2]}}}},
    "transitions": [
        {"trigger": "Start", "when": "IsVIP", "to": "Bow"},
        {"trigger": "Start", "to": "Combo"},
        {"from": "Bow", "unless": "IsVIP", "to": "Idle"}]})";

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        Provide("Assets/pet.template.json", kPet);
        Provide("Assets/pet.anim.json", kMoves);
        pet = Instantiate("Assets/pet.template.json");
        animator = pet->Get<Animator>();
        body = pet->Find("Body");
    }

    Handle<Object> pet;
    Handle<Object> body;
    Handle<Animator> animator;
};

TEST_F(AnimatorTest, ALoopMovesFromTheRestPoseAndFadesBackToIt) {
    animator->SetTrigger("Walk");
    Advance(2.25);
    // Triggering the state already playing does not restart it: time runs on to 2.5, half a second
    // into the second round, and Body stands at 5 + 2. A restart would leave it at 6.
    animator->SetTrigger("Walk");
    Advance(0.25);
    EXPECT_NEAR(body->LocalPosition().y, 7, 1e-3);
    // A quarter of the way through the length of 2 the wave is at its top, so the angle is 10 +
    // 30.
    EXPECT_NEAR(body->Find("Leg")->LocalEuler().x, 40, 1e-2);
    EXPECT_NEAR(pet->Find("OtherBody/Leg")->LocalEuler().x, 30, 1e-2);

    animator->SetTrigger("Idle");
    // Halfway through the default fade of 0.5, each value lies midway between the pose that was
    // left and the rest pose: 7 and 5 give 6. The old pose is held meanwhile; if Walk ran on, Body
    // would be higher.
    Advance(0.25);
    EXPECT_NEAR(body->LocalPosition().y, 6, 1e-3);
    EXPECT_NEAR(body->Find("Leg")->LocalEuler().x, 25, 1e-2);
    Advance(0.3);
    EXPECT_EQ(body->LocalPosition().y, 5);

    body->SetLocalPosition({0, 9, 0});
    Step();
    EXPECT_EQ(body->LocalPosition().y, 9) << "what no state moves is the game's";
}

TEST_F(AnimatorTest, AGestureDrivesFieldsAndActivityThenGoesOnToTheNextState) {
    const Handle<TestCollar> collar = body->Get<TestCollar>();
    animator->SetTrigger("Start");
    Advance(0.2);
    EXPECT_FALSE(body->Find("Heart")->IsActive());
    Advance(0.3);
    EXPECT_TRUE(body->Find("Heart")->IsActive());
    EXPECT_NEAR(body->LocalScale().x, 4, 1e-3);
    EXPECT_NEAR(collar->color.a, 0.5, 1e-3);
    EXPECT_EQ(collar->color.WithAlpha(1), (Color{0, 0, 1, 1}));
    // A field track replaces the rest value of 2; added to it, 7 would give 9.
    EXPECT_EQ(collar->shine, 7);

    // A track whose object has gone must not stop the others. Combo ends at its last key, at 1,
    // and fades for 0.5, so at 1.6 the collar is back at rest.
    body->Find("Heart")->Destroy();
    Advance(1.1);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(collar->shine, 2);
}

TEST_F(AnimatorTest, FlagsChooseTheWayAndATriggerWaitsForAHiddenFigure) {
    pet->SetActive(false);
    animator->SetBool("IsVIP", true);
    // Set on an inactive pet, the trigger is kept until the pet is active again.
    animator->SetTrigger("Start");
    Advance(1);
    pet->SetActive(true);
    Advance(1);
    EXPECT_EQ(body->LocalPosition(), Vec3(0, 5, 2));
    animator->SetBool("IsVIP", false);
    // The transition out of Bow has no trigger, so clearing the flag is enough. CurrentState names
    // the new state while the fade is still running.
    Step();
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, PlaysBackwardsOnRealTimeAndSamplesAtOnce) {
    Service<Clock>().SetTimeScale(0);
    // Scaled time stands still here, so without this no Advance would move the animation.
    animator->unscaled = true;
    animator->speed = -1;
    animator->Play("Combo", 1);
    // Applies the pose without waiting for a frame: Combo's last key of 3 times the rest scale of
    // 2 is 6.
    animator->Sample();
    EXPECT_EQ(body->LocalScale(), Vec3(6));
    Advance(0.5);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5, 1e-3);
    Advance(1);
    EXPECT_EQ(body->LocalScale(), Vec3(2));
}

TEST_F(AnimatorTest, AtARateItShowsAMomentOnlyOnEachBeatOfTheRealClock) {
    const auto heightsInASecond = [&] {
        std::vector<float> heights;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            if (heights.empty() || heights.back() != body->LocalPosition().y)
                heights.push_back(body->LocalPosition().y);
        }
        return heights;
    };
    animator->SetTrigger("Walk");
    EXPECT_EQ(heightsInASecond().size(), 60U);
    animator->rate = 10;
    const std::vector<float> beats = heightsInASecond();
    // Ten beats fall in a second; the eleventh value allows for a pose still held from before the
    // first of them.
    EXPECT_THAT(beats.size(), testing::AllOf(testing::Ge(10U), testing::Le(11U)));
    // What it shows is the moment of its beat, which the walk reaches: back down by 4 in this second, to 5.
    EXPECT_GT(beats.front() - beats.back(), 3.2F);
    EXPECT_GE(beats.back(), 5);
}

TEST_F(AnimatorTest, MistakesAreNamed) {
    animator->Play("Fly");
    // A trigger that no transition uses can name a state directly, as Walk does in other tests.
    // Fly is neither, so it is logged, not thrown.
    animator->SetTrigger("Fly");
    EXPECT_EQ(log.TakeErrors("\"Fly\""), 2);

    // Each state holds one mistake, which must surface when the template is loaded, with the
    // culprit and the animation's address in the message. The track name "." stands for the
    // Animator's own object.
    const std::pair<std::string, std::string> mistakes[] = {
        {R"({"tracks": {"Wing": {"scale": 1}}})", "Wing"},
        {R"({"tracks": {".": {"scael": 1}}})", "scael"},
        {R"({"tracks": {".": {"Animator.start": 1}}})", "Animator.start"},
        {R"({"tracks": {".": {"scale": [[1, 0], [0, 1]]}}})", "out of order"},
        {R"({"tracks": {".": {"scale": {"wave": 1}}}})", "needs a length"},
        {R"({"next": "Nowhere"})", "Nowhere"},
    };
    int number = 0;
    for (const auto& [state, complaint] : mistakes) {
        const std::string stem = fmt::format("Assets/bad{}", ++number);
        Provide(stem + ".anim.json", R"({"states": {"A": )" + state + "}}");
        Provide(stem + ".template.json", R"({"Animator": {"animation": ")" + stem + R"(.anim.json"}})");
        const auto named = testing::AllOf(testing::HasSubstr(complaint), testing::HasSubstr(stem + ".anim.json"));
        EXPECT_THAT([&] { LoadTemplate(stem + ".template.json"); }, testing::ThrowsMessage<AssetError>(named));
    }
}

using TweenAnimationTest = EngineTest;

TEST_F(TweenAnimationTest, PausesAndRestartsFromWhereItWasFirstPlaced) {
    Provide("Assets/bob.template.json",
            R"({"TweenAnimation": {"kind": "Move", "to": [0, 2, 0], "loops": -1, "loopType": "Yoyo"}})");
    const Handle<Object> bob = Instantiate("Assets/bob.template.json");
    // Moved before the first frame, the object starts its tween from 10 and heads for 12.
    bob->SetLocalPosition({0, 10, 0});
    Advance(0.5);
    bob->Get<TweenAnimation>()->Pause();
    Advance(0.2);
    EXPECT_NEAR(bob->LocalPosition().y, 11, 1e-3);
    bob->Get<TweenAnimation>()->Restart();
    // Three seconds are up, down and up again, ending at 12. Starting over from the paused height
    // of 11 would end at 13.
    Advance(3);
    EXPECT_NEAR(bob->LocalPosition().y, 12, 1e-3);
}

}  // namespace
}  // namespace engine
