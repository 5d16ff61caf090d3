/*
 * Builds models from short JSON parts and measures the result: volume, extent, triangle counts,
 * colours and the text of errors. Build hands the JSON to the Models service, and Provide supplies
 * the files that a part refers to. A model offers a fine mesh and a shadow mesh, and several tests
 * compare the two. Expected numbers come from plain geometry, such as the 12 triangles of a box.
 */
#include "engine/render/model.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/render/models.hpp"
#include "engine/scene/templates.hpp"
#include "support/engine_test.hpp"

#include <gmock/gmock.h>

#include <numbers>

namespace engine {
namespace {

using testing::HasSubstr;

class ModelTest : public EngineTest {
protected:
    static std::shared_ptr<const Model> Build(std::string_view part) {
        return Service<Models>().Load(Json::Parse(part));
    }
};

// Right only for a surface that is closed and faces outwards everywhere. The odd origin keeps a missing face from
// going unnoticed.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t first = 0; first < mesh.opaque.size(); first += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.opaque[first + n]].position + Vec3(3, 5, 7); };
        // Adds the signed volume of the tetrahedron between the origin and each triangle. Faces
        // turned away from the origin add and the others subtract, so what remains is the enclosed
        // volume. Translucent triangles are not counted.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ModelTest, EveryShapeIsClosedAndHasItsSize) {
    constexpr float kPi = std::numbers::pi_v<float>;
    struct Case {
        const char* part;
        Vec3 size;
        float volume;
    };
    // Volumes of the ideal solids. The cylinder with radii 1 and 2 has 3 * pi * (1 + 2 + 4) / 3 =
    // 7 * pi, and the torus 2 * pi * pi * 2 * 1, of which an arc of 90 degrees is a quarter.
    // Rounding by 9 is held to half the box, which makes a ball of radius 1. The negative scale
    // would turn the faces inwards, and the volume negative, if the winding were not turned back.
    for (const Case& shape : std::initializer_list<Case>{
             {R"({"box": [1, 2, 3]})", {1, 2, 3}, 6},
             {R"({"box": [1, 2, 3], "round": 0.05, "scale": [-1, 1, 1]})", {1, 2, 3}, 6},
             {R"({"box": 2, "round": 9})", Vec3(2), 4 * kPi / 3},
             {R"({"cylinder": [1, 3], "round": 0.1})", {2, 3, 2}, 3 * kPi},
             {R"({"cylinder": [1, 3], "top": 2})", {4, 3, 4}, 7 * kPi},
             {R"({"cone": [1, 3], "turn": [90, 0, 0]})", {2, 2, 3}, kPi},
             {R"({"sphere": [1, 2, 3]})", {2, 4, 6}, 8 * kPi},
             {R"({"torus": [2, 1]})", {6, 2, 6}, 4 * kPi * kPi},
             {R"({"torus": [2, 1], "arc": 90})", {3, 2, 3}, kPi * kPi},
             {R"({"prism": [1, 2, 3]})", {1, 2, 3}, 3},
         }) {
        SCOPED_TRACE(shape.part);
        const auto model = Build(shape.part);
        EXPECT_LT(glm::distance(model->Extent().Size(), shape.size), 0.01F);
        const float fine = VolumeOf(*model->MeshAt(Detail::Fine));
        // Flat facets cut inside a curved surface, so a tenth is allowed.
        EXPECT_NEAR(fine, shape.volume, 0.1F * shape.volume);
        // A shadow mesh that stuck out would shade its own model.
        EXPECT_THAT(VolumeOf(*model->MeshAt(Detail::Shadow)) / fine,
                    testing::AllOf(testing::Gt(0.6F), testing::Lt(1.001F)));
    }
}

TEST_F(ModelTest, PartsNestRepeatMirrorAndInheritColours) {
    // The height of 1 is a default, which the model below replaces with 4.
    Provide("Assets/leg.model.json", R"({"parameters": {"tall": 1}, "parts": [{"box": [1, "$tall", 1]}]})");
    const auto model = Build(R"({"at": [0, 10, 0], "color": "#0000FF", "parts": [
        {"model": "Assets/leg.model.json", "with": {"tall": 4}, "at": [2, 0, 0], "mirror": "x"},
        {"box": 1, "at": [0, 0, 3], "color": ["#FF0000", "#00FF00"],
         "repeat": {"count": 3, "turn": [0, 90, 0], "step": [0, 1, 0]}}]})");

    // The mirrored leg appears at both 2 and -2 and takes blue from its parent. Each repeat turns
    // 90 degrees further and climbs by 1, so (0, 10, 3) goes to (3, 11, 0) and then to (0, 12,
    // -3). Two colours serve three copies, so the third is red again.
    const std::vector<std::pair<Vec3, Vec3>> placesAndColors{{{2, 10, 0}, {0, 0, 1}},
                                                             {{-2, 10, 0}, {0, 0, 1}},
                                                             {{0, 10, 3}, {1, 0, 0}},
                                                             {{3, 11, 0}, {0, 1, 0}},
                                                             {{0, 12, -3}, {1, 0, 0}}};
    ASSERT_EQ(model->Solids().size(), placesAndColors.size());
    for (std::size_t index = 0; index < placesAndColors.size(); ++index) {
        const Solid& solid = model->Solids()[index];
        // Column 3 of a glm matrix holds the translation.
        EXPECT_LT(glm::distance(Vec3(solid.pose[3]), placesAndColors[index].first), 1e-4F) << index;
        EXPECT_EQ(Vec3(solid.color), placesAndColors[index].second) << index;
    }
    // The leg is 4 tall around y = 10.
    EXPECT_FLOAT_EQ(model->Extent().min.y, 8);
}

TEST(MeshTest, ATintRoundsEachChannelToTheNearestHalfUp) {
    Mesh white;
    white.vertices.push_back({.position = Vec3(0), .normal = Vec3(0, 2, 0), .color = {255, 1, 3, 200}});
    Mesh tinted;
    tinted.Append(white, Mat4(1), Vec4(0.5F, 0.5F, 0.5F, 0.25F));
    tinted.Append(white, Mat4(1), Vec4(0.999F, 0.2F, 1.5F, -1));
    ASSERT_EQ(tinted.vertices.size(), 2U);
    // 127.5 becomes 128, 0.5 becomes 1, 1.5 becomes 2, and 200 * 0.25 is 50.
    EXPECT_EQ(tinted.vertices[0].color, (std::array<std::uint8_t, 4>{128, 1, 2, 50}));
    // A tint is held between 0 and 1 first: 1.5 leaves the 3 as it is instead of making it 5, and
    // -1 gives 0.
    EXPECT_EQ(tinted.vertices[1].color, (std::array<std::uint8_t, 4>{255, 0, 3, 0}));
    EXPECT_EQ(tinted.vertices[0].normal, Vec3(0, 1, 0));
}

TEST_F(ModelTest, DropsOnlyWhatCannotBeSeen) {
    const auto door = Build(R"({"parts": [{"box": 2}, {"box": [1, 1, 0.05], "at": [0, 0, -1]}]})");
    // The back of the plate, at z = -0.975, lies inside the box, so 2 of 24 triangles go. Its
    // sides are only partly inside and stay.
    EXPECT_EQ(door->MeshAt(Detail::Fine)->TriangleCount(), 22);
    // The plate adds next to nothing to the shadow and is left out of it.
    EXPECT_EQ(door->MeshAt(Detail::Shadow)->TriangleCount(), 12);

    const auto twins = Build(R"({"parts": [{"box": 2}, {"box": 2}]})");
    // Faces that coincide do not hide each other, or both boxes would vanish.
    EXPECT_EQ(twins->MeshAt(Detail::Fine)->TriangleCount(), 24);
    EXPECT_GE(twins->MeshAt(Detail::Shadow)->TriangleCount(), 12);

    const auto tank = Build(R"({"parts": [{"box": 2, "color": "glass@0.5"}, {"box": 1}]})");
    // Glass hides nothing, so the inner box keeps all 12 triangles, or 36 indices.
    EXPECT_EQ(tank->MeshAt(Detail::Fine)->opaque.size(), 36U);
    EXPECT_EQ(tank->MeshAt(Detail::Fine)->translucent.size(), 36U);
}

TEST_F(ModelTest, APrimitiveIsMadeForEachSizeAndDetailThatItIsShownAt) {
    // Written without braces, so that a place can be added to each one further down.
    const std::vector<std::string> parts{R"("sphere": 0.5, "detail": 2)",   R"("sphere": 0.5)",
                                         R"("sphere": 0.5, "detail": 0.5)", R"("sphere": 1)",
                                         R"("sphere": 0.5, "scale": 2)",    R"("box": 1, "round": 0.4)"};
    struct Made {
        int fine;
        int shadow;
        float shadowVolume;
    };
    const auto made = [](const std::string& part) {
        const auto model = Build("{" + part + "}");
        const Mesh& shadow = *model->MeshAt(Detail::Shadow);
        return Made{model->MeshAt(Detail::Fine)->TriangleCount(), shadow.TriangleCount(), VolumeOf(shadow)};
    };
    // Each alone, with a frame that makes no model between them, and then all in one frame.
    std::vector<Made> alone;
    for (const std::string& part : parts) {
        Step(2);
        alone.push_back(made(part));
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(parts[i]);
        const Made together = made(parts[i] + R"(, "at": [5, 0, 0])");
        // A primitive reused for the wrong size or detail would change a count or the volume.
        // Moving the part by 5 must change neither.
        EXPECT_EQ(together.fine, alone[i].fine);
        EXPECT_EQ(together.shadow, alone[i].shadow);
        EXPECT_NEAR(together.shadowVolume, alone[i].shadowVolume, 1e-3F);
    }
    EXPECT_GT(alone[0].fine, alone[1].fine);
    EXPECT_GT(alone[1].fine, alone[2].fine);
    EXPECT_GT(alone[1].fine, alone[1].shadow);
}

TEST_F(ModelTest, AFaultNamesTheFile) {
    // Each pair is a faulty part and a piece of the message it must cause. The huge repeat holds
    // no parts at all, so it has to be refused for its count alone.
    for (const auto& [part, problem] : std::initializer_list<std::pair<std::string, const char*>>{
             {R"({"box": 1, "colour": "red"})", R"(part 2: unexpected key "colour")"},
             {R"({"sphere": 1, "round": 1})", "round"},
             {R"({"box": 1, "sphere": 1})", "sphere"},
             {R"({"at": [0, 0, 0]})", "needs a shape"},
             {R"({"box": [1, 0, 1]})", "above 0"},
             {R"({"box": [1, 1]})", "box"},
             {R"({"box": 1, "color": "mauve"})", "mauve"},
             {R"({"box": 1, "color": []})", "color"},
             {R"({"box": 1, "mirror": "y"})", "mirror"},
             {R"({"box": 1, "repeat": {"cuont": 2}})", "cuont"},
             {R"({"parts": [], "repeat": {"count": 2000000000}})", "too many"},
             {R"({"model": "Assets/none.model.json"})", "none.model.json"},
             {R"({"model": "Assets/bad.model.json"})", "contains itself"},
             {"7", "part 2"},
         }) {
        // The fault comes after a good box, so a message that counts from 1 has to say part 2. One
        // of the parts names this very file, which makes the model contain itself.
        Provide("Assets/bad.model.json", R"({"parts": [{"box": 1}, )" + part + "]}");
        EXPECT_THAT([] { Service<Models>().Load("Assets/bad.model.json"); },
                    testing::ThrowsMessage<AssetError>(testing::AllOf(HasSubstr("bad.model.json"), HasSubstr(problem))))
            << part;
    }
}

// Its mesh waits until it is drawn, but a fault in it is still the load's.
TEST_F(ModelTest, AModelWrittenHiddenIsCheckedAsItLoads) {
    Provide("Assets/shelf.template.json", R"({"children": [
        {"name": "Back", "active": false, "children": [{"ModelRenderer": {"model": "Assets/none.model.json"}}]}]})");
    EXPECT_THAT([] { Instantiate("Assets/shelf.template.json"); },
                testing::ThrowsMessage<AssetError>(HasSubstr("none.model.json")));
}

// Its box is asked for before its mesh is made, and must be the mesh's to the bit, or a picture would change.
TEST_F(ModelTest, EveryShippedModelBuildsWithinTheBoxFoundBeforeIt) {
    // Goes by the folder's list, so a newly added model is checked without a change here.
    for (const std::string& address : Service<AssetFolder>().List("Assets", ".model.json")) {
        SCOPED_TRACE(address);
        const auto model = Service<Models>().Load(address);
        const Bounds extent = model->Extent();
        const Mesh& fine = *model->MeshAt(Detail::Fine);
        EXPECT_GT(fine.TriangleCount(), 0);
        EXPECT_EQ(extent.min, fine.Extent().min);
        EXPECT_EQ(extent.max, fine.Extent().max);
    }
}

}  // namespace
}  // namespace engine
