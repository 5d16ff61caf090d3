#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Camera;
}

/// The view of the customer on the pavement. It has a camera of its own, which glides between the puzzle's camera
/// and a viewpoint and stands in for it meanwhile, so the puzzle's rig and its rays are never disturbed.
/// Without `ClientFeature` it destroys its object.
class ClientCloseUp : public engine::Component {
public:
    REFLECT(ClientCloseUp, engine::Component)

private:
    void OnWake() override;
    void OnLateUpdate() override;

    void GlideIn();
    void GlideOut();

    /// The figures, their belongings and the camera; off while the puzzle has the view.
    engine::Handle<engine::Object> _set;
    engine::Handle<engine::Camera> _camera;
    engine::Handle<engine::Camera> _puzzleCamera;
    engine::Handle<engine::Object> _viewpoint;
    float _fieldOfView = 40;
    float _seconds = 0.6F;

    /// From 0, the puzzle's view, to 1.
    float _closeness = 1;
};
