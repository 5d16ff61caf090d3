/*
 * Measures whether a truck of any permitted size and skin encloses its cells exactly, and whether
 * its doors, roof, warning and wheels move as they should. MakeTruck instantiates a skin,
 * initialises it and then sizes it. Bay turns the result into world boxes and probes them with
 * small boxes and points, which ExpectFit combines with checks of the wheels. The other tests let
 * time pass after a call and look at the pieces that CarData refers to.
 */
#include "engine/render/model.hpp"
#include "engine/scene/templates.hpp"
#include "publisher/shop/catalogue.hpp"
#include "puzzle/truck/car_data.hpp"
#include "puzzle/truck/rotate.hpp"
#include "puzzle/truck/truck_fit.hpp"
#include "puzzle/truck/truck_sizing.hpp"
#include "support/engine_test.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace {

using namespace engine;

constexpr std::string_view kClassic = "Assets/_Game/Content/Trucks/classic.template.json";
constexpr float kRoadHeight = -2;
/// The cell lines stand this little proud of the floor and the walls.
constexpr float kLineHeight = 0.015F;

// Tries every size up to 10 along each axis, so a larger one that IsTruckSize accepts would go
// unnoticed here.
std::vector<Int3> AllSizes() {
    constexpr int kLongest = 10;
    std::vector<Int3> sizes;
    for (int x = 0; x <= kLongest; ++x) {
        for (int y = 0; y <= kLongest; ++y) {
            for (int z = 0; z <= kLongest; ++z) {
                if (IsTruckSize({x, y, z})) sizes.emplace_back(x, y, z);
            }
        }
    }
    return sizes;
}

Handle<CarData> MakeTruck(std::string_view skin, Int3 cells, bool variety = false) {
    const auto car = Instantiate(skin)->Get<CarData>();
    car->Init();
    // Sizing comes after Init, and the choice between the plain truck and its variant is made by
    // SizingFor from the same cells.
    SizeTruck(*car, cells, SizingFor(cells, variety));
    return car;
}

/// A closed truck as the boxes round its primitives, and the cells that it should enclose.
class Bay {
public:
    Bay(const CarData& car, Int3 cells) : _cells(cells) {
        // A truck five cells wide starts one cell further left: its space runs from -1.5 to 3.5,
        // while one of three cells runs from -0.5 to 2.5. The half comes from cells being centred
        // on whole numbers.
        _space.min = Vec3(cells.x == 5 ? -1 : 0, 0, 0) - 0.5F;
        _space.max = _space.min + Vec3(cells);
        VisitModels(car.GetObject(), [this](ModelRenderer& renderer, const Mat4&) {
            for (const Solid& solid : renderer.GetModel()->Solids()) {
                // Each primitive gets a box of its own. One box round a whole model would fill the
                // bay and make it look blocked.
                _solids.push_back(Model({solid}).Extent().Transformed(renderer.GetObject().WorldMatrix()));
            }
        });
    }

    // The space is drawn in by the height of the lines on every side, so the lines themselves do
    // not count as something in the way.
    bool IsClear() const { return !Meets({_space.min + kLineHeight, _space.max - kLineHeight}); }

    /// Whether there is something right behind both faces across that axis, at their first and last cell.
    bool IsShutAlong(int axis) const {
        constexpr float kBehind = 0.04F;
        for (Vec3 point : {_space.min + 0.5F, _space.max - 0.5F}) {
            for (const float face : {_space.min[axis] - kBehind, _space.max[axis] + kBehind}) {
                // Only the coordinate across the faces is replaced, so the point stays level with
                // the middle of its cell while it probes 0.04 behind either face.
                point[axis] = face;
                if (!Meets({point, point})) return false;
            }
        }
        return true;
    }

    /// Whether the floor, the left wall or the far wall has a line between any two cells, and none within one.
    bool IsRuled(int axis) const {
        constexpr float kProud = 0.004F;
        // The lines of a face are checked along its two other axes in turn: for axis 1, the floor,
        // these are z and x.
        for (const int along : {(axis + 1) % 3, (axis + 2) % 3}) {
            // Even halves lie between two cells and need a line, odd ones in the middle of a cell
            // and must have none. Three cells give the steps 1 to 5, with lines at 2 and 4.
            for (int halfCells = 1; halfCells < 2 * _cells[along]; ++halfCells) {
                Vec3 point = _space.min + 0.5F;
                // Only the z axis uses its far face. The probe sits 0.004 inside the bay, within
                // the 0.015 that a line stands out.
                point[axis] = axis == 2 ? _space.max.z - kProud : _space.min[axis] + kProud;
                point[along] = _space.min[along] + static_cast<float>(halfCells) / 2;
                if (Meets({point, point}) != (halfCells % 2 == 0)) return false;
            }
        }
        return true;
    }

private:
    bool Meets(const Bounds& box) const {
        return std::ranges::any_of(_solids, [&](const Bounds& solid) {
            // Both comparisons are strict, so boxes that merely touch do not meet. A box of no
            // size works as a point and has to lie truly inside a solid.
            return glm::all(glm::lessThan(solid.min, box.max)) && glm::all(glm::greaterThan(solid.max, box.min));
        });
    }

    Int3 _cells;
    Bounds _space;
    std::vector<Bounds> _solids;
};

void ExpectFit(const CarData& car, Int3 cells) {
    const Bay bay(car, cells);
    EXPECT_TRUE(bay.IsClear());
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_TRUE(bay.IsShutAlong(axis)) << "axis " << axis;
        EXPECT_TRUE(bay.IsRuled(axis)) << "axis " << axis;
    }
    EXPECT_GE(car.guluList.size(), 4U);
    for (const Handle<Object>& wheel : car.guluList) {
        const Bounds bounds = wheel->Get<ModelRenderer>()->WorldBounds();
        // The truck is scaled differently along its axes, so equal height and depth show that the
        // wheels were kept round.
        EXPECT_NEAR(bounds.Size().y, bounds.Size().z, 0.01) << wheel->name;
        EXPECT_NEAR(bounds.min.y, kRoadHeight, 0.01) << wheel->name;
    }
}

class Truck : public EngineTest {
protected:
    static void ExpectFitBeforeAndAfterARaise(std::string_view skin, Int3 cells, bool variety) {
        SCOPED_TRACE(fmt::format("{} {}x{}x{}{}", skin, cells.x, cells.y, cells.z, variety ? ", variant" : ""));
        const Handle<CarData> car = MakeTruck(skin, cells, variety);
        ExpectFit(*car, cells);

        Object& root = car->GetObject();
        root.SetLocalScale(root.LocalScale() + Vec3(0, TruckFit::kScalePerRaisedCell, 0));
        // The truck gets one step to answer the new scale before it is measured with a layer more;
        // its wheels have to be round and on the road again.
        Step();
        ExpectFit(*car, cells + Int3(0, 1, 0));
        // Removed at once, or the trucks of more than a hundred sizes for each skin would pile up
        // in the world.
        root.Destroy();
    }
};

TEST_F(Truck, EverySkinEnclosesExactlyTheCellsInEverySize) {
    const auto skins = LoadRecord<Zarnik::Shop::Items>("Assets/Publisher/TruckSkins.json").items;
    ASSERT_GE(skins.size(), 6U);
    for (const Zarnik::Shop::ItemConfig& skin : skins) {
        for (const Int3 cells : AllSizes()) {
            ExpectFitBeforeAndAfterARaise(skin.preview3D, cells, false);
            // Asking for variety where a size has no variant would only measure the plain truck
            // again.
            if (SizingFor(cells, true).variant) ExpectFitBeforeAndAfterARaise(skin.preview3D, cells, true);
            // The first bad size ends the test, as the others would mostly repeat the same
            // messages.
            if (HasFailure()) return;
        }
    }
}

TEST_F(Truck, TakesThePoseAndVariantOfItsSize) {
    const Handle<CarData> plain = MakeTruck(kClassic, {3, 4, 7});
    EXPECT_EQ(plain->GetObject().LocalPosition(), Vec3(1, -2.92F, 5.15F));
    EXPECT_EQ(plain->GetObject().LocalScale(), Vec3(55, 70, 48));

    const Handle<CarData> varied = MakeTruck(kClassic, {3, 4, 7}, true);
    EXPECT_EQ(varied->GetObject().LocalPosition(), Vec3(0.96F, -2.42F, 5.2F));
    EXPECT_EQ(varied->GetObject().LocalScale(), Vec3(50.66F, 69.57F, 78.9F));
    EXPECT_EQ(varied->guluList.size(), 6U);
    for (const Handle<Object>& piece : {varied->carRoof, varied->chemen2, varied->bian1, varied->guluList[0]}) {
        // The references in CarData have to move to the pieces of the variant as well, or the
        // doors and roof of a hidden truck would be animated.
        EXPECT_TRUE(piece->IsUnder(*varied->carVisualsList[3]) && piece->IsActiveInHierarchy()) << piece->name;
    }
    EXPECT_EQ(AllSizes().size(), 4U * 4 * 8);
}

TEST_F(Truck, OpensWarnsAndClosesAgain) {
    const Handle<CarData> car = MakeTruck(kClassic, {4, 3, 6});
    // Held as a reference, so the checks below see the colour as it changes.
    const Color& roof = car->carRoofMaterial->material.color;
    car->openTheDoor();
    Advance(0.5);
    EXPECT_LT(car->chemen1->Get<ModelRenderer>()->WorldBounds().min.z, -2) << "the doors swing outwards";
    EXPECT_LT(car->chemen2->Get<ModelRenderer>()->WorldBounds().min.z, -2);
    // After 1.1 seconds in all, the opened pieces are switched off, not just moved aside.
    Advance(0.6);
    for (const Handle<Object>& piece : {car->carRoof, car->chemen1, car->chemen2, car->bian1}) {
        EXPECT_FALSE(piece->IsActive()) << piece->name;
    }
    EXPECT_GT(car->bian1->Position().x, car->bian2->Position().x) << "the side that goes faces the camera";

    car->CarRoofWarning();
    for (int pulse = 0; pulse < 2; ++pulse) {
        // A pulse goes from half transparent red to fully transparent red and has to reach both
        // ends exactly, each within 0.6 seconds.
        EXPECT_TRUE(StepUntil([&] { return roof == Color(1, 0, 0, 0.5F); }, 0.6));
        EXPECT_TRUE(StepUntil([&] { return roof == Color(1, 0, 0, 0); }, 0.6));
    }

    car->Clearance();
    Advance(2);
    // Opaque white shows that the warning has ended and left no trace in the material.
    EXPECT_EQ(roof, Color(1, 1, 1, 1));
    ExpectFit(*car, {4, 3, 6});
}

TEST_F(Truck, ThePickupDropsItsTailgateAndLeavesItsCoverOff) {
    const Handle<CarData> car = MakeTruck(kClassic, {2, 1, 3}, true);
    car->openTheDoor();
    Advance(1.1);
    // The tailgate lies flat once its forward direction points straight up.
    EXPECT_NEAR(car->chemen1->Forward().y, 1, 0.001);
    car->Clearance();
    Advance(1.1);
    // Unlike the doors of a closed truck, the tailgate stays active, and clearing does not bring
    // the roof back.
    EXPECT_TRUE(car->chemen1->IsActive());
    EXPECT_FALSE(car->carRoof->IsActive());
}

TEST_F(Truck, WheelsRollUntilTheyAreStopped) {
    const Handle<CarData> car = MakeTruck(kClassic, {3, 3, 6});
    const Object& wheel = *car->guluList.back();
    const auto moves = [&] {
        const Quat before = wheel.LocalRotation();
        Step(5);
        return wheel.LocalRotation() != before;
    };
    car->turnAround(true);
    // The long wait tells continuous rolling from a single turn that has run out.
    Advance(2.3);
    EXPECT_TRUE(moves());
    car->turnAround(false);
    EXPECT_FALSE(moves());
}

TEST_F(Truck, ADecorationTurnsAboutItsOwnAxis) {
    const Handle<Object> object = Object::Create("Beacon");
    object->SetLocalEuler({0, 0, 90});
    object->Add<Rotate>([](Rotate& rotate) {
        rotate.eulerAngles = {0, 45, 0};
        rotate.speed = 2;
    });
    Advance(1);
    // 45 degrees at speed 2 make a quarter turn in one second. About the object's own tilted axis
    // this points it upwards; about the world's vertical axis it would stay level.
    EXPECT_NEAR(object->Forward().y, 1, 0.01);
}

}  // namespace
