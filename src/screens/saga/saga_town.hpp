#pragma once

#include "engine/scene/object.hpp"

/// The toy town behind the map. The map is flat and scrolls like any list; this keeps a camera without perspective
/// in step with it, and lays a ring of scenery endlessly along the road.
class SagaTown : public engine::Component {
public:
    REFLECT(SagaTown, engine::Component)

    /// What the camera looks at, on the ground.
    engine::Handle<engine::Object> focus;
    /// Each child is one bend of the road with all that stands by it, from stage 0 on.
    engine::Handle<engine::Object> bends;

private:
    class Pass;

    void OnStart() override;
    void FollowMap();
};
