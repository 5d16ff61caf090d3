/*
 * Updates an object's position or rotation each frame from another object or the main camera.
 * FakeChild replays a stored relation, FollowTarget moves by a share of the remaining way, and
 * LookAtMainCamera only turns. In FollowTarget, lerpTime and moveSpeed choose the mode, with kOff
 * meaning unused, and a running glide goes before moveSpeed.
 */
#include "screens/utility/followers.hpp"

#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "foundation/clock/tick.hpp"

#include <glm/ext/quaternion_common.hpp>

using namespace engine;

namespace {

constexpr float kSmoothTurnSeconds = 0.5F;

}  // namespace

DESCRIBE(FakeChild) { FIELDS(parentTransform, attemptChildScale); }

void FakeChild::Initialize() {
    _positionInParent = parentTransform->ToLocal(GetObject().Position());
    // The conjugate of a unit quaternion is its inverse, so OnUpdate gets the child's rotation
    // back by multiplying with the parent's.
    _rotationInParent = glm::conjugate(parentTransform->Rotation()) * GetObject().Rotation();
    _startParentScale = parentTransform->WorldScale();
    _startChildScale = GetObject().WorldScale();
}

void FakeChild::OnUpdate() {
    if (!parentTransform) return;
    GetObject().SetPosition(parentTransform->ToWorld(_positionInParent));
    GetObject().SetRotation(parentTransform->Rotation() * _rotationInParent);
    if (attemptChildScale) {
        // A parent that grows from scale 2 to 3 gives a factor of 1.5.
        GetObject().SetLocalScale(_startChildScale * DivideVectors(parentTransform->WorldScale(), _startParentScale));
    }
}

DESCRIBE(FollowTarget) {
    FIELDS(references, lerpSpeed, lerpTime, moveSpeed, lockX, lockY, useRangeX, rangeX, lerping, followRotation,
           smoothRotation, minSmoothAngle);
}

void FollowTarget::SetTarget(Handle<Object> target) {
    references.target = target;
    if (lerping) lerpTime = 0;
}

void FollowTarget::OnUpdate() {
    if (!references.target) return;
    if (followRotation && lerpTime <= kOff && moveSpeed <= kOff) Turn();
    const Vec3 before = GetObject().Position();
    // The mix starts from the present position, not from where the glide began. Shares of 0.25 and
    // then 0.5 leave 0.75 * 0.5 = 0.375 of the way to a resting target.
    Vec3 position = glm::mix(before, references.target->Position() + references.offset, Clamp01(Advance()));
    if (lockX) position.x = before.x;
    if (lockY) position.y = before.y;
    // Comes after lockX, so the range bounds a locked x too.
    if (useRangeX) position.x = std::max(std::min(position.x, rangeX.y), rangeX.x);
    GetObject().SetPosition(position);
    CameraMovedCallback();
}

float FollowTarget::Advance() {
    if (lerpTime <= kOff) return moveSpeed > kOff ? moveSpeed * Tick::fixDeltaTime() : 1;
    lerpTime += lerpSpeed * Tick::fixDeltaTime();
    // The last step returns a value above 1, which the caller clamps to 1 to land on the target,
    // and switches the glide off.
    return lerpTime > 1 ? std::exchange(lerpTime, kOff) : lerpTime;
}

void FollowTarget::Turn() {
    const Quat goal = FromEuler(references.target->Euler() + references.offsetRotation);
    const Vec3 angles = ToEuler(goal);
    if (!smoothRotation) {
        GetObject().SetRotation(goal);
    } else if (currentAngle == 0 || std::abs(angles.z - currentAngle) > minSmoothAngle) {
        currentAngle = angles.z;
        // Ends the earlier turn so that two tweens do not drive one rotation.
        rotationSequence.Kill();
        rotationSequence = TweenRotation(GetObject(), angles, kSmoothTurnSeconds);
    }
}

DESCRIBE(LookAtMainCamera) {}

void LookAtMainCamera::OnStart() {
    MainCamera = Camera::Main();
    GetObject().Get<Canvas>()->worldCamera = MainCamera;
}

void LookAtMainCamera::OnUpdate() {
    if (MainCamera) GetObject().SetRotation(LookRotation(GetObject().Position() - MainCamera->GetObject().Position()));
}
