#pragma once

#include "engine/scene/object.hpp"
#include "foundation/singletons/singleton.hpp"

namespace engine {
class Camera;
}

/// The puzzle scene's host: the containers that its content goes under, its canvases and its interface camera. It
/// outlives the scene, so each is made or found again on first use after the old one has gone.
class GameInstance : public Singleton<GameInstance> {
public:
    REFLECT(GameInstance, Singleton<GameInstance>)
    using ObjectHandle = engine::Handle<engine::Object>;

    /// Names and places the containers, at each start of the puzzle scene.
    void Init(engine::Handle<engine::Component> tempMain);

    engine::Handle<engine::Component> Main() const { return _main; }
    ObjectHandle MainObj() const { return _main ? &_main->GetObject() : nullptr; }

    ObjectHandle ScenesRoot() { return Container(_scenesRoot); }
    ObjectHandle CharacterContainer() { return Container(_characterContainer); }
    ObjectHandle EffectContainer() { return Container(_effectContainer); }
    /// Holds the level in play.
    ObjectHandle ScenesContainer() { return Container(_scenesContainer); }
    ObjectHandle AudioContainer() { return Container(_audioContainer); }
    /// Inactive, so that what is parked under it is hidden and inert.
    ObjectHandle HideRootContainer();

    /// A missing canvas is logged and gives none.
    ObjectHandle CanvasBottomTransform() { return Canvas(_canvasBottom, "BottomCanvas"); }
    ObjectHandle CanvasMediumTransform() { return Canvas(_canvasMedium, "MediumCanvas"); }
    ObjectHandle CanvasTopTransform() { return Canvas(_canvasTop, "TopCanvas"); }
    engine::Handle<engine::Camera> GUICamera();

    static void SetNewGo(ObjectHandle go, std::string name, ObjectHandle parentTar);

private:
    static ObjectHandle Container(ObjectHandle& container);
    static ObjectHandle Canvas(ObjectHandle& canvas, std::string_view name);

    engine::Handle<engine::Component> _main;
    ObjectHandle _guiCameraObject;
    ObjectHandle _canvasBottom;
    ObjectHandle _canvasMedium;
    ObjectHandle _canvasTop;
    ObjectHandle _scenesRoot;
    ObjectHandle _characterContainer;
    ObjectHandle _scenesContainer;
    ObjectHandle _effectContainer;
    ObjectHandle _hideRootContainer;
    ObjectHandle _audioContainer;
};
