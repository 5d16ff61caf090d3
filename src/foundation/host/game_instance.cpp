/*
 * Makes the scene's containers on demand, finds its canvases and interface camera by name, and
 * keeps each in a handle. The accessors test that handle at every call, so an object that is gone
 * is made or looked up again. Init runs through the containers and canvases once to name, place
 * and cache them.
 */
#include "foundation/host/game_instance.hpp"

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

DESCRIBE(GameInstance) { STATE(_main, _scenesRoot, _scenesContainer, _hideRootContainer); }

void GameInstance::Init(Handle<Component> tempMain) {
    _main = tempMain;
    SetNewGo(ScenesRoot(), "ScenesRoot", nullptr);
    SetNewGo(CharacterContainer(), "CharacterGo", ScenesRoot());
    SetNewGo(EffectContainer(), "EffectContainer", ScenesRoot());
    SetNewGo(ScenesContainer(), "ScenesContainer", ScenesRoot());
    SetNewGo(HideRootContainer(), "HideRootContainer", nullptr);
    SetNewGo(AudioContainer(), "AudioContainer", ScenesRoot());
    // These three are called for their effect alone: each caches its canvas, or logs right away
    // that there is none.
    CanvasBottomTransform();
    CanvasMediumTransform();
    CanvasTopTransform();
}

Handle<Object> GameInstance::HideRootContainer() {
    // Container fills the member through its reference, so only a newly made object is deactivated
    // here.
    if (!_hideRootContainer) Container(_hideRootContainer)->SetActive(false);
    return _hideRootContainer;
}

Handle<Camera> GameInstance::GUICamera() {
    if (!_guiCameraObject) _guiCameraObject = Service<World>().Find("UiCamera");
    return _guiCameraObject ? _guiCameraObject->Get<Camera>() : nullptr;
}

void GameInstance::SetNewGo(Handle<Object> go, std::string name, Handle<Object> parentTar) {
    go->name = std::move(name);
    if (parentTar) go->SetParent(parentTar);
    // The reset follows the parenting, so the object ends up at its new parent's origin.
    go->ResetLocalPose();
}

Handle<Object> GameInstance::Container(Handle<Object>& container) {
    if (!container) container = Object::Create("Container");
    return container;
}

Handle<Object> GameInstance::Canvas(Handle<Object>& canvas, std::string_view name) {
    if (!canvas) canvas = Service<World>().Find(name);
    if (!canvas) Log::Error("未找arrive {}", name);
    return canvas;
}
