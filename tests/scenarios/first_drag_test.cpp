#include "engine/ui/canvas_group.hpp"
#include "foundation/camera/camera_manager.hpp"
#include "puzzle/input/input_manager.hpp"
#include "scenarios/hud_scenario.hpp"
#include "screens/hud/tutorial_hint.hpp"

using namespace engine;

namespace playtest {
namespace {

struct Controls {
    const char* name;
    const char* flags;
};

/// A new player on each main level as it ships, which is what a customer offers, with the hint for the first drag.
class FirstDrag : public HudScenario, public testing::WithParamInterface<Controls> {
protected:
    void SetUp() override {}

    static Vec2 PointOf(std::string_view path) { return {Hud().gameInfo.rootGo->Find(path)->Position()}; }
    static Rect ScreenRect(std::string_view path) {
        const Object& object = *Hud().gameInfo.rootGo->Find(path);
        const Vec2 at(object.Position());
        return {at + object.LocalRect().min, at + object.LocalRect().max};
    }

    /// The corner cell of the item whose footprint the ring marks, seen through the camera.
    static Int3 CellUnderRing(const ItemData& item, Vec2 ring) {
        const Ray ray = CameraManager::instance().ScreenPointToRay(ring);
        const Vec3 origin = InputManager::instance().basePoint;
        const float floor = origin.y - 0.5F;
        const Vec3 onFloor = ray.At((floor - ray.origin.y) / ray.direction.y);
        const Vec3 corner = onFloor - origin - Vec3(item.bc->center.x, 0, item.bc->center.z);
        return {RoundToInt(corner.x), 0, RoundToInt(corner.z)};
    }

    /// The hand's way, frame by frame, from its press to its release.
    std::vector<Vec2> WatchTheHand() {
        const TutorialHint& hint = *Hud().gameInfo.tutorialItemDragGo->Get<TutorialHint>();
        WaitUntil([&] { return hint.progress == 0; }, "the hand at the press");
        WaitUntil([&] { return hint.progress > 0; }, "the hand on its way");
        std::vector<Vec2> way{PointOf("DragHint")};
        for (float progress = 0; progress < 1; Wait(1.0 / 60)) {
            progress = hint.progress;
            way.emplace_back(hint.hand->Position());
        }
        return way;
    }
};

TEST_P(FirstDrag, DoingAsTheHandDoesPutsTheItemWhereTheRingIs) {
    for (int id = 1; id <= 139; ++id) {
        SCOPED_TRACE(fmt::format("level {}", id));
        Play(id, GetParam().flags);
        Wait(1.6);
        ASSERT_EQ(Hud().gameInfo.tutorialItemDragGo->Get<CanvasGroup>()->alpha, 1);
        const Handle<ItemData> item = InputManager::ObjectAt(PointOf("DragHint"))->Get<ItemData>();
        ASSERT_TRUE(item && !item->isCheLi);
        const Int3 marked = CellUnderRing(*item, PointOf("DragHint/Marks/Target"));
        // The caption rises over the tallest items below it, and not as far as the ring.
        const Rect caption = ScreenRect("DragHint/Caption");
        EXPECT_TRUE(caption.Intersection(ScreenRect("DragHint/Marks/Target")).IsEmpty()) << caption.min.y;

        const std::vector<Vec2> way = WatchTheHand();
        Game().Down(way.front());
        for (const Vec2 point : way) Game().Move(point);
        Game().Up();
        EXPECT_TRUE(item->isCheLi);
        EXPECT_EQ(CellOf(*item), marked);
        // A new player again.
        Run("save tutorial_ItemDrag false");
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, FirstDrag,
                         testing::Values(Controls{"Standard", R"("RotateButton": false)"},
                                         Controls{"BetterControls", R"("BetterControls": true)"},
                                         Controls{"AddRemoveItem", R"("AddRemoveItem": true)"}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace playtest
