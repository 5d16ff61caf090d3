/*
 * Holds the item templates to the cubes they are made of. The items are loaded from the design
 * table, each with its record, its template and the positions of its cubes. The collider, the
 * record and the model are then measured against those cubes, and the triangle counts against a
 * budget. Cubes are one unit wide and centred on their positions, so the first cell reaches from
 * -0.5 to 0.5.
 */
#include "engine/core/asset_folder.hpp"
#include "engine/render/model.hpp"
#include "engine/render/model_renderer.hpp"
#include "engine/scene/box_collider.hpp"
#include "engine/scene/templates.hpp"
#include "puzzle/item/item_box_info.hpp"
#include "puzzle/item/item_data.hpp"
#include "support/engine_test.hpp"

#include <algorithm>

namespace {

using namespace engine;

struct Item {
    Json record;
    Handle<Object> root;
    std::vector<Vec3> cubes;

    const std::string& Id() const { return record.At("id").AsString(); }
    const Model& Look() const { return *root->Child(0)->Get<ModelRenderer>()->GetModel(); }

    // Positions count from 0, so the size is the highest position plus one: cubes at x = 0 and x =
    // 2 give 3, even with a gap between them. A cube at a negative position would not widen it.
    Vec3 Size() const {
        Vec3 size(0);
        for (const Vec3& cube : cubes) size = glm::max(size, cube + 1.0F);
        return size;
    }

    // The extra 0.001 over half a cube lets points that lie exactly on a face count as inside
    // despite rounding.
    bool Holds(Vec3 point) const {
        return std::ranges::any_of(
            cubes, [&](Vec3 cube) { return glm::all(glm::lessThan(glm::abs(point - cube), Vec3(0.501F))); });
    }
};

std::vector<Item> LoadItems() {
    const Json table =
        Service<AssetFolder>().ReadJson("Assets/_Game/Content/LevelDesignData/ItemConfigInfoJsonData.txt");
    std::vector<Item> items;
    for (const Json& record : table.Items()) {
        Item item{record,
                  LoadTemplate("Assets/_Game/Content/" + record.At("path").AsString() + std::string(kTemplateEnding))};
        // Only children marked with ItemBoxInfo are cubes; the child that carries the model is
        // passed over.
        for (const Handle<Object>& child : item.root->Children()) {
            if (child->Get<ItemBoxInfo>()) item.cubes.push_back(child->LocalPosition());
        }
        items.push_back(std::move(item));
    }
    return items;
}

// An edge can cut across the notch of an L between two corners that both lie inside, so points along it count too.
std::vector<Vec3> PointsOnEdges(const Mesh& mesh) {
    std::vector<Vec3> points;
    for (const auto* indices : {&mesh.opaque, &mesh.translucent}) {
        for (std::size_t corner = 0; corner < indices->size(); ++corner) {
            const Vec3 from = mesh.vertices[(*indices)[corner]].position;
            // The third corner of a triangle leads back to its first: corner 5 is joined to corner
            // 3.
            const Vec3 to = mesh.vertices[(*indices)[corner % 3 == 2 ? corner - 2 : corner + 1]].position;
            // The share of 1 is left out because that point starts the triangle's next edge.
            for (const float share : {0.0F, 0.25F, 0.5F, 0.75F}) points.push_back(glm::mix(from, to, share));
        }
    }
    return points;
}

using ItemTemplatesTest = EngineTest;

TEST_F(ItemTemplatesTest, ColliderAndRecordEqualTheCubes) {
    for (const Item& item : LoadItems()) {
        SCOPED_TRACE(item.Id());
        const Json& record = item.record;
        EXPECT_TRUE(item.root->Get<ItemData>());
        EXPECT_EQ(item.root->Get<BoxCollider>()->size, item.Size());
        // The first cube is centred on the origin, so a size of 3 along an axis puts the centre at
        // 1, not at 1.5.
        EXPECT_EQ(item.root->Get<BoxCollider>()->center, (item.Size() - 1.0F) / 2.0F);
        EXPECT_EQ(Vec3(record.At("width").AsInt(), record.At("hight").AsInt(), record.At("length").AsInt()),
                  item.Size());
        // This counts cubes, not volume: an L of three cubes has the size 2x2x1 but a count of 3.
        EXPECT_EQ(record.At("count").AsInt(), std::ssize(item.cubes));
    }
}

void ExpectInsideAndReaching(const Item& item, const Model& look) {
    constexpr float kLargestMargin = 0.15F;
    const std::vector<Vec3> points = PointsOnEdges(*look.MeshAt(Detail::Fine));
    const auto stray = std::ranges::find_if(points, [&](Vec3 point) { return !item.Holds(point); });
    // The message reads the stray point only when the check fails, and then there is one to read.
    EXPECT_EQ(stray, points.end()) << item.Id() << " sticks out at " << stray->x << ", " << stray->y << ", "
                                   << stray->z;

    const Bounds extent = look.Extent();
    // Takes the wider gap of the two sides on each axis. With size 2 and a model from -0.45 to
    // 1.4, the gaps are 0.05 and 0.1, so 0.1 counts.
    const Vec3 margins = glm::max(extent.min + 0.5F, item.Size() - 0.5F - extent.max);
    EXPECT_LT(std::max({margins.x, margins.y, margins.z}), kLargestMargin) << item.Id();
}

TEST_F(ItemTemplatesTest, ModelsStayInsideTheirCubesAndReachTheirFaces) {
    for (const Item& item : LoadItems()) ExpectInsideAndReaching(item, item.Look());

    // A crunched item is left with its first cube, and this for its look.
    const Item crunched{Json::Parse(R"({"id": "crunched box"})"),
                        LoadTemplate("Assets/_Game/Content/Boosters/CrunchedBox.template.json"),
                        {Vec3(0)}};
    // This template has its renderer on the root and not on the first child, so Look cannot be
    // used.
    ExpectInsideAndReaching(crunched, *crunched.root->Get<ModelRenderer>()->GetModel());
}

TEST_F(ItemTemplatesTest, ModelsAreCheapEnoughForAFullTruck) {
    constexpr int kMostTriangles = 1600;
    constexpr int kMostMeanTriangles = 900;
    const std::vector<Item> items = LoadItems();
    int total = 0;
    for (const Item& item : items) {
        const int triangles = item.Look().MeshAt(Detail::Fine)->TriangleCount();
        EXPECT_LE(triangles, kMostTriangles) << item.Id();
        total += triangles;
    }
    // The mean is checked without dividing: ten items may have 9000 triangles together, though a
    // single one may have up to 1600.
    EXPECT_LE(total, kMostMeanTriangles * std::ssize(items));
}

}  // namespace
