#pragma once

#include "engine/motion/tween.hpp"
#include "engine/scene/object.hpp"

namespace engine {
class Camera;
}

/// Moves its object as if it were a child of another, keeping the relation that they had when it started.
class FakeChild : public engine::Component {
public:
    REFLECT(FakeChild, engine::Component)

    /// Takes the present relation as the one to keep.
    void Initialize();
    static engine::Vec3 DivideVectors(engine::Vec3 num, engine::Vec3 den) { return num / den; }

    engine::Handle<engine::Object> parentTransform;
    bool attemptChildScale = false;

private:
    void OnStart() override { Initialize(); }
    void OnUpdate() override;

    engine::Vec3 _positionInParent;
    engine::Quat _rotationInParent;
    engine::Vec3 _startParentScale{1};
    engine::Vec3 _startChildScale{1};
};

/// Follows a target: at once, smoothly (`moveSpeed`), or gliding over once whenever the target changes (`lerping`).
class FollowTarget : public engine::Component {
public:
    REFLECT(FollowTarget, engine::Component)
    static constexpr float kOff = -1;

    struct EditorReferences {
        engine::Handle<engine::Object> target;
        engine::Vec3 offset;
        engine::Vec3 offsetRotation;
        RECORD(EditorReferences, target, offset, offsetRotation)
    };

    engine::Handle<engine::Object> Target() const { return references.target; }
    void SetTarget(engine::Handle<engine::Object> target);

    engine::Callback CameraMovedCallback;
    EditorReferences references;
    float lerpSpeed = 1;
    /// How far the glide has come, from 0 to 1.
    float lerpTime = kOff;
    float moveSpeed = kOff;
    bool lockX = false;
    bool lockY = false;
    bool useRangeX = false;
    engine::Vec2 rangeX;
    bool lerping = false;
    /// Only while it follows at once.
    bool followRotation = false;
    /// Turns in half a second, and only when the roll has changed by more than `minSmoothAngle`.
    bool smoothRotation = false;
    float minSmoothAngle = 10;

private:
    void OnUpdate() override;
    /// The share of the way to the target that this frame covers.
    float Advance();
    void Turn();

    float currentAngle = 0;
    engine::Tween rotationSequence;
};

/// Turns the world canvas on its object to face the main camera.
class LookAtMainCamera : public engine::Component {
public:
    REFLECT(LookAtMainCamera, engine::Component)

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Handle<engine::Camera> MainCamera;
};
