/*
 * Moves the room's pet and picks what it does next. Nothing happens until SpawnRoomPet has made
 * the pet and set it walking. From then on OnUpdate counts the present behaviour down and draws a
 * new one when it runs out. While the pet wanders, frame time is gathered and handed to Walk on
 * the beats of its animation, and Walk steps and turns it towards the current waypoint.
 */
#include "screens/home/pet_manager.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/motion/animator.hpp"
#include "engine/scene/templates.hpp"

#include <cmath>
#include <utility>

using namespace engine;

namespace {

constexpr float kComboSeconds = 3;
constexpr float kArrivalDistance = 0.01F;

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // Returning `to` itself, not a blend close to it, lets Walk test for the waypoint with ==. It
    // also avoids a division by zero when both points are the same. With 2 units to go and 0.5
    // allowed, the blend is 0.25.
    return distance <= maxDistance ? to : Lerp(from, to, maxDistance / distance);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // For unit quaternions the dot product is the cosine of half the angle between them. Its
    // absolute value is taken because q and -q are the same rotation, and the clamp keeps a
    // rounding error above 1 from turning acos into NaN.
    const float degrees = 2 * std::acos(Clamp01(std::abs(glm::dot(from, to)))) / kRadiansPerDegree;
    return degrees <= maxDegrees ? to : Slerp(from, to, maxDegrees / degrees);
}

}  // namespace

DESCRIBE(PetManager) {
    FIELDS(petStartPos, petWaypoints, minWanderTime, maxWanderTime, minIdleTime, maxIdleTime, wanderSpeed,
           rotationSpeed);
    STATE(currentPetState, petEnabled, currentTargetWaypoint, actionTimer, unwalkedSeconds, currentPet);
}

void PetManager::SpawnRoomPet(Handle<Object> petTemplate) {
    currentPet = Instantiate(petTemplate, &GetObject());
    currentPet->SetPosition(petStartPos->Position());
    currentPet->SetRotation(petStartPos->Rotation());
    // Set only once the pet exists, because OnUpdate uses `currentPet` without a check as soon as
    // this is true.
    petEnabled = true;
    SetStateToWander();
}

void PetManager::SwitchState() {
    const int die = Service<Random>().Range(1, 7);
    // Up to 3 the pet walks, at 4 and 5 it rests, and above that it does its trick. The same
    // behaviour may be drawn again, which restarts its time and its trigger.
    if (die <= 3) {
        SetStateToWander();
    } else if (die <= 5) {
        SetStateToIdle();
    } else {
        SetStateToCombo();
    }
}

void PetManager::SetStateToWander() {
    Enter(PetState::wander, "Walk", Service<Random>().Range(minWanderTime, maxWanderTime));
}

void PetManager::SetStateToIdle() {
    Enter(PetState::idle, "Idle A", Service<Random>().Range(minIdleTime, maxIdleTime));
}

void PetManager::SetStateToCombo() { Enter(PetState::combo, "Combo", kComboSeconds); }

void PetManager::Enter(PetState state, const std::string& trigger, float seconds) {
    currentPetState = state;
    actionTimer = seconds;
    if (const auto animator = currentPet->GetInChildren<Animator>()) animator->SetTrigger(trigger);
}

void PetManager::NextWayPoint() {
    // Wraps to the start: with four waypoints, 3 is followed by 0. The route needs at least one
    // waypoint, or this divides by zero.
    currentTargetWaypoint = (currentTargetWaypoint + 1) % static_cast<int>(petWaypoints.size());
}

void PetManager::OnUpdate() {
    if (!petEnabled) return;
    const float seconds = Service<Clock>().Delta();
    actionTimer -= seconds;
    if (actionTimer <= 0) SwitchState();
    if (currentPetState != PetState::wander) {
        // Time left over from the last walk is dropped, or the pet would jump ahead by it when it
        // next sets off.
        unwalkedSeconds = 0;
        return;
    }
    // The walk keeps the beat of the pet's animation, so that its part of the screen is drawn anew only then.
    unwalkedSeconds += seconds;
    const auto animator = currentPet->GetInChildren<Animator>();
    if (animator && animator->rate > 0 && !Service<Clock>().Beats(animator->rate)) return;
    // The whole gathered time is spent at once, so the speed does not depend on the beat. At 12
    // beats a second and a speed of 0.3, one step covers 0.025 units.
    Walk(std::exchange(unwalkedSeconds, 0));
}

void PetManager::Walk(float seconds) {
    // Looked up on each call, because NextWayPoint may change the target between two uses.
    const auto waypoint = [this] { return petWaypoints.at(currentTargetWaypoint)->Position(); };
    if (glm::distance(currentPet->Position(), waypoint()) < kArrivalDistance) NextWayPoint();

    const Vec3 position = MoveTowards(currentPet->Position(), waypoint(), wanderSpeed * seconds);
    currentPet->SetPosition(position);
    // On the waypoint itself there is no direction to turn to.
    if (position == waypoint()) return;
    const Quat targetRotation = LookRotation(waypoint() - position);
    currentPet->SetRotation(RotateTowards(currentPet->Rotation(), targetRotation, rotationSpeed * seconds));
}
