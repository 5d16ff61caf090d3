/*
 * Checks that a camera's conversions between world and screen agree with each other, and that the
 * orbit rig keeps its target in the middle of the picture.
 */
#include "engine/render/camera.hpp"

#include "engine/render/orbit_rig.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, RaysAndScreenPointsAgree) {
    const Handle<Camera> camera = Object::Create("Main Camera")->Add<Camera>();
    // Off the origin and turned about two axes, so a swapped axis or sign would show.
    camera->GetObject().SetPosition({1, 6, -9});
    camera->GetObject().SetEuler({30, -10, 0});
    const Vec3 point(2, 1, 3);
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        // The second round uses a viewport that starts away from the left edge, so its offset has
        // to enter both directions.
        camera->viewport = orthographic ? Rect{{0.5F, 0}, {1, 0.25F}} : Rect{{0, 0}, {1, 1}};
        const Vec3 screen = camera->WorldToScreenPoint(point);
        const Ray ray = camera->ScreenPointToRay(screen);
        // The cross product vanishes when the point lies on the line of the ray.
        EXPECT_LT(glm::length(glm::cross(point - ray.origin, ray.direction)), 0.01F);
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(screen, screen.z), point), 0.01F);
        EXPECT_GT(camera->WorldToScreenPoint(point + kRight).x, screen.x);
        EXPECT_GT(camera->WorldToScreenPoint(point + kUp).y, screen.y);
    }
}

TEST_F(CameraTest, TheRigKeepsItsTargetInTheMiddle) {
    const Handle<Object> target = Object::Create("Target");
    const Handle<OrbitRig> rig = Object::Create("Rig")->Add<OrbitRig>();
    // Made before the main one, so Camera::Main would show it if it took the first camera.
    Object::Create("Another")->Add<Camera>();
    Object::Create("Main Camera", &rig->GetObject())->Add<Camera>();
    rig->target = target;
    rig->anchorOffset = kUp;
    rig->yaw = -13;
    rig->maxDistance = 20;
    target->SetPosition({4, 0, 50});
    Step();
    // With its target destroyed, the rig has to stay on the last place it saw for two more frames.
    target->Destroy();
    Step(2);

    // The target plus the offset of 1 upwards appears at the centre of 1080 by 1920, at a depth
    // equal to maxDistance.
    EXPECT_LT(glm::distance(Camera::Main()->WorldToScreenPoint({4, 1, 50}), Vec3(540, 960, 20)), 0.05F);
    EXPECT_GT(rig->GetObject().Position().x, 4);
    EXPECT_GT(rig->GetObject().Position().y, 1);
}

}  // namespace
}  // namespace engine
