#pragma once

#include "engine/render/camera.hpp"
#include "engine/render/orbit_rig.hpp"
#include "foundation/singletons/singleton.hpp"

/// Turns the rig that it is on or under, in degrees a second, while it is enabled.
class CameraInputSource : public engine::Component {
public:
    REFLECT(CameraInputSource, engine::Component)

    float viewX = 0;
    float viewY = 0;

private:
    void OnUpdate() override;
};

/// The puzzle scene's camera and its rig. Every operation is harmless without them.
class CameraManager : public Singleton<CameraManager> {
public:
    REFLECT(CameraManager, Singleton<CameraManager>)

    /// Finds "Main Camera", "Camera Rig" and "Input Source", unless the camera that it found before still exists.
    void Init();
    bool IsMainCameraExist() const { return static_cast<bool>(MainCamera); }

    engine::Ray ScreenPointToRay(engine::Vec2 point) const;
    /// The point on the medium canvas, from its centre.
    engine::Vec2 WorldToScreenPoint(engine::Vec3 position) const;
    engine::Vec3 WorldToViewportPoint(engine::Vec3 position) const;
    engine::Vec3 MainCameraPos() const;

    void SetTarget(engine::Handle<engine::Object> followed);
    void SetIsInputEnabled(bool enabled) const;
    void InputYaw(float delta) const;
    void InputPitch(float delta) const;
    void OnSetMainCameraEnable(bool enabled) const;

    engine::Handle<engine::Camera> MainCamera;
    engine::Handle<engine::OrbitRig> cameraController;
    engine::Handle<CameraInputSource> inputSource;
    engine::Handle<engine::Object> target;
};

/// Widens an orthographic camera until it shows at least `devWidth` units across.
class CameraAdaptation : public engine::Component {
public:
    REFLECT(CameraAdaptation, engine::Component)

    float devWidth = 9;

private:
    void OnStart() override;
};
