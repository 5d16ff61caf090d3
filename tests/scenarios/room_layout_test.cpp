#include "engine/motion/animator.hpp"
#include "engine/render/model_renderer.hpp"
#include "scenarios/home_scenario.hpp"
#include "screens/home/furniture.hpp"
#include "screens/home/furniture_place_holder.hpp"
#include "screens/home/pet_manager.hpp"

#include <array>
#include <functional>
#include <set>

using namespace engine;

namespace playtest {
namespace {

/// Half the width of the biggest pet, and the height it needs beneath anything it walks under.
constexpr float kPetRadius = 0.45F;
constexpr float kPetHeight = 0.9F;
/// A rug lies lower than this, and the pet walks over it.
constexpr float kFlat = 0.1F;
/// Boxes that touch by less than this do not overlap.
constexpr float kTouch = 0.02F;
/// The inner faces of the left wall (x) and the right one (z).
constexpr float kWall = 4.0F + kTouch;
/// A piece stands on the floor, or hangs on a wall above the furniture.
constexpr float kLowestOnAWall = 1.6F;

bool Overlap(const Bounds& a, const Bounds& b) {
    for (int axis = 0; axis < 3; ++axis) {
        if (a.min[axis] >= b.max[axis] - kTouch || b.min[axis] >= a.max[axis] - kTouch) return false;
    }
    return true;
}

bool IsFlat(const Bounds& box) { return box.Size().y < kFlat; }

/// The distance on the floor between a segment and a box.
float Distance(Vec3 from, Vec3 to, const Bounds& box) {
    float nearest = std::numeric_limits<float>::max();
    constexpr int kSamples = 200;
    for (int step = 0; step <= kSamples; ++step) {
        const Vec3 point = glm::mix(from, to, static_cast<float>(step) / kSamples);
        const float dx = std::max({box.min.x - point.x, 0.0F, point.x - box.max.x});
        const float dz = std::max({box.min.z - point.z, 0.0F, point.z - box.max.z});
        nearest = std::min(nearest, std::hypot(dx, dz));
    }
    return nearest;
}

/// The box round the piece's shape on that placeholder, in the world; the arrow above it does not count.
Bounds ShapeOn(const Object& place) {
    Bounds box;
    const Handle<Object> arrow = place.Get<FurniturePlaceHolder>()->arrow;
    VisitModels(place, [&](ModelRenderer& renderer, const Mat4&) {
        for (Handle<Object> at = &renderer.GetObject(); at; at = at->Parent()) {
            if (at == arrow) return;
        }
        box.Include(renderer.WorldBounds());
    });
    return box;
}

struct Choice {
    std::string name;
    Bounds box;
};

class RoomLayout : public HomeScenario {
protected:
    /// Opens each room of both homes in turn, with these save fields besides its own, and looks at it.
    void InEveryRoom(std::string_view saved, const std::function<void()>& look) {
        for (const int home : {0, 1}) {
            for (int room = 0; room < 4; ++room) {
                SCOPED_TRACE(fmt::format("home {}, room {}", home, room));
                Visit(fmt::format(R"("homeCurrentIndex": {}, "roomCurrentIndex": {}{})", home, room, saved));
                look();
                Quit();
            }
        }
    }
};

TEST_F(RoomLayout, NoChoiceOfPlaceholdersOverlapsTwoPiecesOrBlocksThePet) {
    std::set<std::string> titles;
    InEveryRoom("", [&] {
        const RoomDecoration& decoration = Room();
        titles.insert(decoration.GetObject().name);
        const Bounds floor = decoration.GetObject().Find("Shell")->Get<ModelRenderer>()->WorldBounds();

        ASSERT_EQ(decoration.furnitures.size(), 12U);
        std::set<std::string> models;
        int variants = 0;
        std::vector<std::vector<Choice>> pieces;
        for (const Handle<Furniture>& piece : decoration.furnitures) {
            const std::string model = piece->model->Child(0)->Get<ModelRenderer>()->ModelSource().AsString();
            EXPECT_TRUE(models.insert(model).second) << model << " twice";
            EXPECT_EQ(model.find("/box.model"), std::string::npos) << piece->GetObject().name;
            variants += piece->hasVariations ? 1 : 0;
            EXPECT_GE(piece->spawnPositions.size(), 2U) << piece->GetObject().name;
            EXPECT_LE(piece->spawnPositions.size(), 3U) << piece->GetObject().name;

            auto& choices = pieces.emplace_back();
            for (const Handle<Object>& place : piece->spawnPositions) {
                const Bounds box = ShapeOn(*place);
                choices.push_back({place->name, box});
                EXPECT_TRUE(box.min.x >= -kWall && box.max.x <= floor.max.x && box.min.z >= floor.min.z &&
                            box.max.z <= kWall && box.max.y <= floor.max.y)
                    << place->name << " leaves the room";
                EXPECT_TRUE(std::abs(box.min.y) < kTouch || box.min.y >= kLowestOnAWall)
                    << place->name << " floats at " << box.min.y;
            }
        }
        EXPECT_EQ(variants, 1);

        for (size_t first = 0; first < pieces.size(); ++first) {
            for (size_t second = first + 1; second < pieces.size(); ++second) {
                for (const Choice& one : pieces[first]) {
                    for (const Choice& other : pieces[second]) {
                        if (IsFlat(one.box) || IsFlat(other.box)) continue;
                        EXPECT_FALSE(Overlap(one.box, other.box)) << one.name << " and " << other.name;
                    }
                }
            }
        }

        const auto& route = PetManager::sharedInstance()->petWaypoints;
        ASSERT_GE(route.size(), 2U);
        for (size_t leg = 0; leg < route.size(); ++leg) {
            const Vec3 from = route[leg]->Position();
            const Vec3 to = route[(leg + 1) % route.size()]->Position();
            for (const auto& choices : pieces) {
                for (const Choice& choice : choices) {
                    if (IsFlat(choice.box) || choice.box.min.y >= kPetHeight) continue;
                    EXPECT_GE(Distance(from, to, choice.box), kPetRadius) << choice.name << " is in the pet's way";
                }
            }
        }
    });
    EXPECT_EQ(titles.size(), 8U) << "each room its own";
}

// An empty room shows its windows, and the curtains must hang at one of them and not on a bare wall.
TEST_F(RoomLayout, EveryRoomsCurtainsHangAtAWindowOfItsShell) {
    int rooms = 0;
    InEveryRoom("", [&] {
        const Handle<Object> curtains = Room().GetObject().Find("Curtains");
        if (curtains) {
            const Json& shell = Room().GetObject().Find("Shell")->Get<ModelRenderer>()->ModelArguments();
            std::set<std::string> windows;
            for (const Vec4& spot : curtains->Get<Furniture>()->spots) {
                const Json& window = shell.At(spot.w == 0 ? "rightWindow" : "leftWindow");
                EXPECT_EQ(Vec3(spot),
                          Vec3(window.Items()[0].AsFloat(), window.Items()[1].AsFloat(), window.Items()[2].AsFloat()));
                windows.insert(spot.w == 0 ? "right" : "left");
            }
            EXPECT_EQ(windows.size(), 2U);
            ++rooms;
        }
    });
    EXPECT_EQ(rooms, 7) << "every room but the garden";
}

/// What a room's shell fixes to its walls, besides the paper and the trim, and the parameters that place them.
struct Fixture {
    const char* place;
    const char* model;
    /// The parameter that turns it, or null where the shell turns it by its wall.
    const char* turn;
};
constexpr std::array kFixtures{
    Fixture{"leftWindow", "Assets/Models/Home/window.model.json", nullptr},
    Fixture{"rightWindow", "Assets/Models/Home/window.model.json", nullptr},
    Fixture{"lamp", "Assets/Models/Home/wall-lamp.model.json", "lampTurn"},
    Fixture{"switch", "Assets/Models/Home/light-switch.model.json", "switchTurn"},
};

Vec3 VectorOf(const Json& shell, const char* key) {
    const auto& items = shell.At(key).Items();
    return {items.at(0).AsFloat(), items.at(1).AsFloat(), items.at(2).AsFloat()};
}

/// The fixture's box in the room, from its model's box turned and moved as the shell says.
Bounds FixtureBox(const Json& shell, const Fixture& fixture) {
    const Handle<Object> probe = Object::Create("Probe");
    const Bounds own =
        probe->Add<ModelRenderer>([&](ModelRenderer& renderer) { renderer.SetModel(fixture.model); })->LocalBounds();
    probe->Destroy();
    const Vec3 at = VectorOf(shell, fixture.place);
    const float yaw = fixture.turn ? VectorOf(shell, fixture.turn).y
                                   : (std::string_view(fixture.place).starts_with("left") ? -90.0F : 0.0F);
    Bounds box;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 pick(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
        box.Include(at + AngleAxis(yaw, Vec3(0, 1, 0)) * glm::mix(own.min, own.max, pick));
    }
    return box;
}

// The shell's windows, lamp and switch are no pieces, and a piece that stood in them on any of its spots would seem
// to be built into the wall; only the curtains hang over a window. Its light falls straight out of its window.
TEST_F(RoomLayout, NoPieceStandsInAWindowLampOrSwitchOfItsShell) {
    int rooms = 0;
    InEveryRoom("", [&] {
        const Json& shell = Room().GetObject().Find("Shell")->Get<ModelRenderer>()->ModelArguments();
        if (shell.Find("leftWindow")) {
            ++rooms;
            EXPECT_FLOAT_EQ(VectorOf(shell, "leftLight").z, VectorOf(shell, "leftWindow").z);
            EXPECT_FLOAT_EQ(VectorOf(shell, "rightLight").x, VectorOf(shell, "rightWindow").x);
            for (const Fixture& fixture : kFixtures) {
                ASSERT_TRUE(shell.Find(fixture.place)) << "the room places its " << fixture.place;
                const Bounds box = FixtureBox(shell, fixture);
                for (const Handle<Furniture>& piece : Room().furnitures) {
                    const bool isCurtain = piece->GetObject().name == "Curtains";
                    if (isCurtain && std::string_view(fixture.model).ends_with("window.model.json")) continue;
                    for (const Handle<Object>& place : piece->spawnPositions) {
                        EXPECT_FALSE(Overlap(box, ShapeOn(*place))) << place->name << " in the " << fixture.place;
                    }
                }
            }
        }
    });
    EXPECT_EQ(rooms, 7) << "every room but the garden";
}

TEST_F(RoomLayout, EveryPetIsJointedAndKnowsItsThreeStates) {
    std::set<std::string> kinds;
    InEveryRoom(R"(, "petBought": true)", [&] {
        Object& pet = *PetManager::sharedInstance()->currentPet;
        kinds.insert(pet.name);
        const Handle<Animator> animator = pet.GetInChildren<Animator>();
        ASSERT_TRUE(animator);
        for (const char* state : {"Walk", "Idle A", "Combo"}) EXPECT_TRUE(animator->HasState(state)) << state;

        // Its legs swing while it walks: a joint moves against the body.
        const Handle<Object> leg = pet.FindDescendant("Front Left");
        ASSERT_TRUE(leg);
        animator->Play("Walk");
        const Quat before = leg->LocalRotation();
        Wait(0.1);
        EXPECT_LT(std::abs(glm::dot(before, leg->LocalRotation())), 0.9999F) << leg->Path();
    });
    EXPECT_GE(kinds.size(), 4U);
}

}  // namespace
}  // namespace playtest
