/*
 * Gives the puzzle access to its camera, turns the camera's rig from input, and fits an
 * orthographic camera to narrow screens. CameraManager::Init looks the scene objects up by name,
 * and the other methods work through the handles it stored. InputYaw and InputPitch only store
 * rates in the input source, which applies them to the rig on its own update.
 */
#include "foundation/camera/camera_manager.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/input.hpp"
#include "engine/scene/world.hpp"
#include "foundation/host/game_instance.hpp"

using namespace engine;

namespace {

template <class T>
Handle<T> FindOn(std::string_view objectName) {
    const Handle<Object> object = Service<World>().Find(objectName);
    return object ? object->Get<T>() : nullptr;
}

}  // namespace

DESCRIBE(CameraInputSource) { STATE(viewX, viewY); }

// The view values are rates, so the rig keeps turning until they are set back to 0. A viewX of 90
// adds 1.8 degrees in a frame of 0.02 seconds. An OrbitRig must exist on this object or above it.
void CameraInputSource::OnUpdate() {
    const Handle<OrbitRig> rig = GetObject().GetInParents<OrbitRig>();
    rig->yaw += viewX * Service<Clock>().Delta();
    rig->pitch += viewY * Service<Clock>().Delta();
}

DESCRIBE(CameraManager) { STATE(MainCamera, cameraController, inputSource, target); }

void CameraManager::Init() {
    if (MainCamera) return;
    MainCamera = FindOn<Camera>("Main Camera");
    cameraController = FindOn<OrbitRig>("Camera Rig");
    inputSource = FindOn<CameraInputSource>("Input Source");
}

Ray CameraManager::ScreenPointToRay(Vec2 point) const {
    // Without a camera the ray has no direction, so callers can't take it for a real one.
    return MainCamera ? MainCamera->ScreenPointToRay(point) : Ray{Vec3(0), Vec3(0)};
}

Vec2 CameraManager::WorldToScreenPoint(Vec3 position) const {
    if (!MainCamera) return {position};
    const Vec2 screen(kScreenSize);
    const Vec2 fromCenter = Vec2(MainCamera->WorldToScreenPoint(position)) - screen / 2.0F;
    // On a 1000 by 2000 screen with a 500 by 1000 canvas, pixel (750, 1000) is (250, 0) from the
    // centre and becomes (125, 0).
    return GameInstance::instance().CanvasMediumTransform()->Size() * fromCenter / screen;
}

Vec3 CameraManager::WorldToViewportPoint(Vec3 position) const {
    return MainCamera ? MainCamera->WorldToViewportPoint(position) : position;
}

Vec3 CameraManager::MainCameraPos() const { return MainCamera ? MainCamera->GetObject().Position() : Vec3(0); }

// Call after Init: without a rig the target is only remembered, and Init doesn't pass it on.
void CameraManager::SetTarget(Handle<Object> followed) {
    target = followed;
    if (cameraController) cameraController->target = followed;
}

void CameraManager::SetIsInputEnabled(bool enabled) const {
    if (inputSource) inputSource->SetEnabled(enabled);
}

void CameraManager::InputYaw(float delta) const {
    if (inputSource) inputSource->viewX = delta;
}

void CameraManager::InputPitch(float delta) const {
    if (inputSource) inputSource->viewY = delta;
}

void CameraManager::OnSetMainCameraEnable(bool enabled) const {
    if (MainCamera) MainCamera->SetEnabled(enabled);
}

DESCRIBE(CameraAdaptation) { FIELDS(devWidth); }

void CameraAdaptation::OnStart() {
    const Vec2 screen(kScreenSize);
    Log::Info("screenHeight = {}", screen.y);
    // The size is half the visible height, so the width is 2 * size * aspect. For 9 units on a
    // 1080 by 1920 screen, 9 / 1.125 = 8.
    const float needed = devWidth / (2 * screen.x / screen.y);
    float& orthographicSize = GetObject().Get<Camera>()->orthographicSize;
    if (needed <= orthographicSize) return;
    orthographicSize = needed;
    Log::Info("new orthographicSize = {}", needed);
}
