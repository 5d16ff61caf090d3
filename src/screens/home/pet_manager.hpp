#pragma once

#include "engine/scene/object.hpp"
#include "foundation/singletons/scene_singleton.hpp"

/// Runs the room's pet, which walks its route, rests and does its trick at random until the scene is left.
class PetManager : public SceneSingleton<PetManager> {
public:
    REFLECT(PetManager, SceneSingleton<PetManager>)

    enum class PetState { wander, combo, idle };

    void SpawnRoomPet(engine::Handle<engine::Object> petTemplate);
    void SwitchState();
    void NextWayPoint();
    void SetStateToWander();
    void SetStateToIdle();
    void SetStateToCombo();

    engine::Handle<engine::Object> petStartPos;
    /// Walked in order, and round again.
    std::vector<engine::Handle<engine::Object>> petWaypoints;
    float minWanderTime = 3;
    float maxWanderTime = 10;
    float minIdleTime = 3;
    float maxIdleTime = 5;
    /// Units and degrees a second.
    float wanderSpeed = 0.3F;
    float rotationSpeed = 150;

    PetState currentPetState = PetState::wander;
    int currentTargetWaypoint = 0;
    engine::Handle<engine::Object> currentPet;

private:
    void OnUpdate() override;
    void Enter(PetState state, const std::string& trigger, float seconds);
    void Walk(float seconds);

    bool petEnabled = false;
    /// Seconds left of the present behaviour.
    float actionTimer = 0;
    /// Seconds of walking not yet taken, which wait for the next beat of the pet's animation.
    float unwalkedSeconds = 0;
};
ENUM_NAMES(PetManager::PetState, wander, combo, idle)
