#include "engine/render/shadow_pass.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using ShadowReachTest = EngineTest;

Bounds BoxAt(Vec3 center, Vec3 size) { return {center - size / 2.0F, center + size / 2.0F}; }

TEST_F(ShadowReachTest, TakesWhatShadesTheViewFromOutsideItAndLeavesWhatIsFarAway) {
    const Handle<Camera> camera = Object::Create("Main Camera")->Add<Camera>();
    camera->GetObject().SetPosition({0, 12, -12});
    camera->GetObject().SetEuler({45, 0, 0});
    DrawList list;
    list.view = camera->ViewFor({540, 960});
    const ShadowReach reach(list);

    const Vec3 seenGround(0, 0, 0);
    EXPECT_TRUE(reach.Touches(BoxAt(seenGround, Vec3(1))));
    // High up towards the sun, out of the picture, but its shadow falls on the ground in view.
    const Bounds overhead = BoxAt(seenGround + list.light.TowardsSun() * 40.0F, Vec3(1));
    ASSERT_FALSE(Frustum(list.view).Touches(overhead));
    EXPECT_TRUE(reach.Touches(overhead));
    // Further down the street than shadows are drawn.
    EXPECT_FALSE(reach.Touches(BoxAt({0, 0, 200}, Vec3(10))));
    EXPECT_FALSE(reach.Touches(BoxAt({0, 0, -200}, Vec3(10))));
}

}  // namespace
}  // namespace engine
