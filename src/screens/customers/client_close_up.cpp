/*
 * Blends a second camera between the puzzle's view and a close viewpoint by one number,
 * `_closeness`. The show event of the customer screen tweens it to 1, and the choice of a customer
 * tweens it back to 0. `OnLateUpdate` turns the current value into a pose and decides which camera
 * is on.
 */
#include "screens/customers/client_close_up.hpp"

#include "engine/motion/tween.hpp"
#include "engine/render/camera.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/events/event_center.hpp"
#include "screens/customers/client_manager.hpp"

using namespace engine;

DESCRIBE(ClientCloseUp) {
    FIELDS(_set, _camera, _puzzleCamera, _viewpoint, _fieldOfView, _seconds);
    STATE(_closeness);
}

void ClientCloseUp::OnWake() {
    if (!PreLoader::abTestsConfig->ClientFeature) {
        // Starts at 1 otherwise, and would count as in view if a late update still came before the
        // object is gone.
        _closeness = 0;
        GetObject().Destroy();
        return;
    }
    ClientManager::OnShowClients->Add({this, &ClientCloseUp::GlideIn});
    EventCenter::AddListener(EGameEvent::ClientSelected, this, &ClientCloseUp::GlideOut);
}

void ClientCloseUp::GlideIn() {
    _set->SetActive(true);
    TweenField(*this, &ClientCloseUp::_closeness, 1, _seconds).SetEase(Ease::InOutSine);
}

void ClientCloseUp::GlideOut() {
    // It starts at full speed, because the truck is about to stand where the camera is.
    TweenField(*this, &ClientCloseUp::_closeness, 0, _seconds).SetEase(Ease::OutCubic);
}

void ClientCloseUp::OnLateUpdate() {
    // The tween test covers the start of a glide in, when the closeness is still 0: without it the
    // set that `GlideIn` has just switched on would go off again.
    const bool isInView = _closeness > 0 || IsTweening(*this);
    _set->SetActive(isInView);
    _puzzleCamera->SetEnabled(!isInView);
    if (!isInView) return;

    const Object& far = _puzzleCamera->GetObject();
    // Both ends are read each frame, so the glide follows a puzzle camera that moves meanwhile.
    _camera->GetObject().SetPosition(Lerp(far.Position(), _viewpoint->Position(), _closeness));
    _camera->GetObject().SetRotation(Slerp(far.Rotation(), _viewpoint->Rotation(), _closeness));
    _camera->fieldOfView = Lerp(_puzzleCamera->fieldOfView, _fieldOfView, _closeness);
}
