/*
 * Plays the loading overlay's "show" state on request or when ClientSelected is broadcast, and
 * "hide" once input is allowed again. Both events are heard only after Init, which runs once, from
 * OnWake or the first show.
 */
#include "screens/hud/props_load_ui.hpp"

#include "engine/motion/animator.hpp"
#include "engine/scene/object.hpp"
#include "foundation/events/event_center.hpp"

using namespace engine;

DESCRIBE(PropsLoadUI) { STATE(anim, myObject, isInit); }

void PropsLoadUI::Init() {
    if (std::exchange(isInit, true)) return;
    myObject = &GetObject();
    anim = myObject->Get<Animator>();
    EventCenter::AddListener(EGameEvent::Input_IsCanHandleInput, this, &PropsLoadUI::OnHandleInput);
    EventCenter::AddListener(EGameEvent::ClientSelected, this, &PropsLoadUI::ShowPropsLoading);
}

void PropsLoadUI::OnHandleInput(bool canHandleInput) {
    // A level that loaded without the overlay must not flash it.
    if (canHandleInput && anim->CurrentState() == "show") anim->Play("hide");
}

void PropsLoadUI::ShowPropsLoading() {
    // The overlay may be asked for before it has woken, and anim is unset until then.
    Init();
    myObject->SetActive(true);
    anim->Play("show");
}

void PropsLoadUI::StopPropsLoading() { GetObject().SetActive(false); }
