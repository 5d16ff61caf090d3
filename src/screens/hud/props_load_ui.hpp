#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Animator;
}

/// The overlay that shows while a level's items are being built. Its animator has the states "show" and "hide".
class PropsLoadUI : public engine::Component {
public:
    REFLECT(PropsLoadUI, engine::Component)

    void ShowPropsLoading();
    void StopPropsLoading();

private:
    void OnWake() override { Init(); }
    void Init();
    void OnHandleInput(bool canHandleInput);

    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::Object> myObject;
    bool isInit = false;
};
