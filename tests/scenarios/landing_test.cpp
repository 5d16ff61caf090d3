// What the floor shows of where a drag lands, played by the pointer as a player's finger plays it.

#include "engine/ui/canvas.hpp"
#include "puzzle/truck/floor_lights.hpp"
#include "scenarios/puzzle_scenario.hpp"
#include "screens/hud/main_ui.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace playtest {
namespace {

using namespace engine;

class Landing : public PuzzleScenario {
protected:
    /// The lights that show: the cells, as "x_z@height", and the lanes through them, as "x_z".
    struct Lit {
        std::set<std::string> cells;
        std::set<std::string> lanes;
    };
    static Lit Lights() {
        const FloorLights& lights = *LevelInPlay().floorLights;
        Lit lit;
        for (const Handle<Object>& light : lights.GetObject().Children()) {
            const Handle<ModelRenderer> shown = light->Get<ModelRenderer>();
            if (!shown || !light->IsActiveInHierarchy()) continue;
            if (shown->material.color == lights.footprint) {
                lit.cells.insert(fmt::format("{}@{}", light->name, light->LocalPosition().y));
            } else {
                lit.lanes.insert(light->name);
            }
        }
        return lit;
    }

    /// Of a floor of that many columns and rows: the cells in a column or a row of `cells`, but not those.
    static std::set<std::string> LanesThrough(Int3 size, const std::set<std::pair<int, int>>& cells) {
        std::set<std::string> lanes;
        for (int x = 0; x < size.x; ++x) {
            for (int z = 0; z < size.z; ++z) {
                const bool isCrossed =
                    std::ranges::any_of(cells, [&](auto cell) { return cell.first == x || cell.second == z; });
                if (isCrossed && !cells.contains({x, z})) lanes.insert(fmt::format("{}_{}", x, z));
            }
        }
        return lanes;
    }

    bool IsSaid(std::string_view text) {
        const Json shown = Run("ui");
        return std::ranges::any_of(shown.At("labels").Items(),
                                   [&](const Json& label) { return label.At("text").AsString() == text; });
    }

    Vec2 PressOn(const Item& item) {
        // The shelf and the item on it at rest.
        Wait(1);
        const std::optional<Vec2> point = PickPoint(*item);
        if (!point) throw std::runtime_error("the item cannot be reached");
        Game().Down(*point);
        return *point;
    }
};

struct PressCase {
    const char* name;
    const char* truck;
    /// The item, and a fixed cube at the front corner or none.
    Int3 block;
    bool isCornerTaken;
    /// Where the first item appears, and what it then stands on.
    std::set<std::string> cells;
    std::set<std::pair<int, int>> footprint;
};

class LandingAtThePress : public Landing, public testing::WithParamInterface<PressCase> {};

// Dragging is relative: the item appears at the truck's front corner and not under the finger. From the press, the
// floor shows it there, with its rows and columns, until the lift puts it there.
TEST_P(LandingAtThePress, ThePressShowsWhereTheItemWillAppearUntilItIsThere) {
    const PressCase& given = GetParam();
    const std::string item0 = Block(given.block.x, given.block.y, given.block.z);
    if (given.isCornerTaken) {
        ProvideLevel(given.truck, {item0, FixedBlock({1, 1, 1}, {0, 0, 0})});
    } else {
        ProvideLevel(given.truck, {item0});
    }
    Play();
    const Int3 size = LevelInPlay().Size();
    const Item item = ItemAt(0);
    ASSERT_TRUE(Lights().cells.empty() && Lights().lanes.empty());

    const Vec2 press = PressOn(item);
    EXPECT_EQ(Lights().cells, given.cells);
    EXPECT_EQ(Lights().lanes, LanesThrough(size, given.footprint));
    EXPECT_FALSE(item->isCheLi) << "not yet lifted";

    // The drag begins: the item is where the floor said, and its cells give way to the floor markers.
    for (int step = 1; step <= 3; ++step) Game().Move(press + Vec2(0, 15 * step));
    ASSERT_TRUE(item->isCheLi);
    std::set<std::string> stands;
    for (const Int3 cell : item->CellsFrom(LevelInPlay().sceneBoxRoot->Position())) {
        stands.insert(fmt::format("{}_{}@{}", cell.x, cell.z, cell.y));
    }
    EXPECT_EQ(stands, given.cells);
    EXPECT_TRUE(Lights().cells.empty());
    EXPECT_EQ(Lights().lanes, LanesThrough(size, given.footprint));

    Game().Up();
    Wait(0.5);
    EXPECT_TRUE(Lights().cells.empty() && Lights().lanes.empty()) << "set down";

    // A press that ends in a tap shows it only while it is held.
    Hand().TakeOut(item);
    Wait(1);
    PressOn(item);
    EXPECT_FALSE(Lights().cells.empty());
    Game().Up();
    EXPECT_TRUE(Lights().cells.empty() && Lights().lanes.empty()) << "tapped";
}

INSTANTIATE_TEST_SUITE_P(
    Items, LandingAtThePress,
    testing::Values(PressCase{"OnTheFloor", "3_2_4", {2, 1, 1}, false, {"0_0@0", "1_0@0"}, {{0, 0}, {1, 0}}},
                    PressCase{"OnAFixedItem", "3_2_4", {2, 1, 1}, true, {"0_0@1", "1_0@1"}, {{0, 0}, {1, 0}}},
                    // Deeper than the truck, and turned as it is lifted.
                    PressCase{"Turned",
                              "4_2_2",
                              {2, 1, 3},
                              false,
                              {"0_0@0", "1_0@0", "2_0@0", "0_1@0", "1_1@0", "2_1@0"},
                              {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The floor markers lie under the item in the hand, where it hides them: its rows and columns light up across the
// floor around it, and follow it.
TEST_F(Landing, TheRowsAndColumnsOfTheItemInTheHandLightUpAndFollowIt) {
    ProvideLevel("4_2_5", {Block(2, 1, 1), FixedBlock({1, 1, 1}, {3, 0, 4})});
    Play();
    const Int3 size = LevelInPlay().Size();
    const Item item = ItemAt(0);
    for (const auto& [x, z] : std::initializer_list<std::pair<int, int>>{{0, 2}, {2, 2}, {1, 4}, {0, 0}}) {
        SCOPED_TRACE(fmt::format("at {}, {}", x, z));
        Hand().Hold(item, x, z);
        EXPECT_EQ(Lights().lanes, LanesThrough(size, {{x, z}, {x + 1, z}}));
        EXPECT_TRUE(Lights().cells.empty());
        Run("up");
        Wait(0.5);
    }
}

// Pulled far enough out of the truck, an item goes back to the shelf by itself, while the finger is still down: it is
// seen on its way there, and a word says so.
TEST_F(Landing, AnItemPulledOutIsSeenFlyingBackToTheShelf) {
    ProvideLevel("3_2_4", {Block(1, 1, 1), Block(2, 1, 1)});
    Play();
    const Item item = ItemAt(1);
    Hand().Place(item, 1, 2);
    Wait(0.5);
    EXPECT_FALSE(IsSaid("Back on the shelf")) << "set down";
    const Vec3 inTruck = item->mr->GetObject().Position();

    Hand().TakeOut(item);
    ASSERT_FALSE(item->isCheLi);
    EXPECT_TRUE(IsSaid("Back on the shelf"));
    // By now the item itself has long been in its slot.
    Wait(0.15);
    const Vec3 onItsWay = item->mr->GetObject().Position();
    // They stand at the slot, and wait for it there.
    EXPECT_FALSE(item->GetObject().Find("CellEdges")->IsActive());
    Wait(1);
    const Vec3 back = item->mr->GetObject().Position();
    EXPECT_GT(glm::distance(onItsWay, back), 1);
    EXPECT_LT(glm::distance(onItsWay, inTruck), glm::distance(back, inTruck));
    EXPECT_GT(onItsWay.y, back.y) << "over what lies between";
    EXPECT_TRUE(item->GetObject().Find("CellEdges")->IsActive()) << "landed";
    Wait(1);
    EXPECT_FALSE(IsSaid("Back on the shelf")) << "after a while";
}

// Over an item at the shelf's left end, the word stood half off the screen.
TEST_F(Landing, TheWordThatAnItemIsBackOnTheShelfIsWholeOnTheScreen) {
    const std::string cube = Block(1, 1, 1);
    ProvideLevel("3_2_4", {cube, cube, cube, cube, cube, cube, cube, cube, cube, cube});
    Play();
    const Item item = ItemAt(0);
    Hand().Place(item, 0, 2);
    Wait(0.5);
    // The shelf's far end, so that the item's place at its start is by the screen's left side.
    Run("drag 1000 420 40 420 0.3");
    Wait(1.5);
    Hand().TakeOut(item);
    ASSERT_FALSE(item->isCheLi);
    Wait(0.5);
    const Object& word = *Find<MainUi>()->gameInfo.backOnShelfWord;
    ASSERT_TRUE(word.IsActiveInHierarchy());
    const Rect rect = word.LocalRect();
    EXPECT_GE(ScreenPointOf(word, rect.min)->x, 0);
    EXPECT_LE(ScreenPointOf(word, rect.max)->x, 1080);
}

}  // namespace
}  // namespace playtest
