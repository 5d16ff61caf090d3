/*
 * Looks up how a truck of a given number of cells is placed and scaled, and applies the result.
 * SizingFor reads one table per axis; with variety, a match of the whole size in kVariants then
 * replaces that pose and names a variant. SizeTruck puts the outcome on the truck's root, and
 * IsTruckSize uses the same lookup as a test.
 */
#include "puzzle/truck/truck_sizing.hpp"

#include "puzzle/truck/car_data.hpp"
#include "puzzle/truck/truck_fit.hpp"

#include <algorithm>
#include <array>
#include <span>

using namespace engine;

namespace {

struct AxisPose {
    int cells;
    float position;
    float scale;
};

constexpr auto kWidths = std::to_array<AxisPose>({{2, 0.5F, 38}, {3, 1, 55}, {4, 1.5F, 72}, {5, 1, 90}});
constexpr auto kHeights = std::to_array<AxisPose>({{1, -1.18F, 19}, {2, -1.76F, 36}, {3, -2.34F, 53}, {4, -2.92F, 70}});
constexpr auto kLengths = std::to_array<AxisPose>({
    {2, 1.14F, 14},
    {3, 2.2F, 23},
    {4, 3, 30},
    {5, 3.65F, 35},
    {6, 4.35F, 41},
    {7, 5.15F, 48},
    {8, 6, 55},
    {9, 6.8F, 62},
});

struct VariantPose {
    Int3 cells;
    int variant;
    Vec3 position;
    Vec3 scale;
};

constexpr auto kVariants = std::to_array<VariantPose>({
    {{2, 1, 3}, 0, {0.5F, -2.34F, 2.55F}, {38, 53, 45}},
    {{2, 2, 3}, 0, {0.5F, -2.34F, 2.55F}, {38, 53, 45}},
    {{3, 3, 4}, 1, {0.83F, -2.66F, 2.785F}, {57.86F, 73.25F, 49.37F}},
    {{4, 3, 5}, 1, {1.25F, -2.8F, 3.8F}, {69, 73.25F, 64.2F}},
    {{4, 3, 6}, 2, {1.42F, -2.38F, 4.43F}, {57, 72.59F, 68.5F}},
    {{4, 4, 5}, 2, {1.42F, -3.18F, 3.66F}, {57, 93.2F, 62}},
    {{4, 3, 7}, 3, {1.39F, -1.96F, 5.2F}, {62, 53, 79.35F}},
    {{3, 4, 7}, 3, {0.96F, -2.42F, 5.2F}, {50.66F, 69.57F, 78.9F}},
});

// The widest truck grows to the left and the camera backs off, so that it stays in the picture.
constexpr int kWidest = 5;
constexpr float kWidestGridX = -1;
constexpr float kWidestCameraDistance = 20;
constexpr float kCameraDistance = 18;

// A size that is not in the table gets scale 0, the mark by which IsTruckSize and SizingFor
// recognise it.
AxisPose PoseAlong(std::span<const AxisPose> table, int cells) {
    const auto found = std::ranges::find(table, cells, &AxisPose::cells);
    return found != table.end() ? *found : AxisPose{cells, 0, 0};
}

}  // namespace

// {3, 3, 5} gives the scale {55, 53, 35} and passes; {6, 3, 5} gives 0 along x and fails. Variety
// can stay off, because the sizes in kVariants are in the axis tables too.
bool IsTruckSize(Int3 cells) { return glm::all(glm::greaterThan(SizingFor(cells, false).scale, Vec3(0))); }

TruckSizing SizingFor(Int3 cells, bool variety) {
    const AxisPose x = PoseAlong(kWidths, cells.x);
    const AxisPose y = PoseAlong(kHeights, cells.y);
    const AxisPose z = PoseAlong(kLengths, cells.z);
    TruckSizing sizing{.position = {x.position, y.position, z.position}, .scale = {x.scale, y.scale, z.scale}};
    if (x.scale > 0) {
        sizing.gridX = cells.x == kWidest ? kWidestGridX : 0;
        sizing.cameraDistance = cells.x == kWidest ? kWidestCameraDistance : kCameraDistance;
    }

    const auto* special = std::ranges::find(kVariants, cells, &VariantPose::cells);
    // For {2, 1, 3} the axis tables give the scale {38, 19, 23}, and the variant replaces it with
    // {38, 53, 45}.
    if (variety && special != kVariants.end()) {
        sizing.variant = special->variant;
        sizing.position = special->position;
        sizing.scale = special->scale;
    }
    return sizing;
}

// The order matters. The variant comes first, because fitting skips pieces under inactive objects.
// The pose comes before Enclose, which takes the root's current y scale as that of a roof not yet
// raised.
void SizeTruck(CarData& car, Int3 cells, const TruckSizing& sizing) {
    if (sizing.variant) car.SetCarVisual(*sizing.variant);
    Object& root = car.GetObject();
    root.SetLocalPosition(sizing.position);
    root.SetLocalScale(sizing.scale);
    root.Get<TruckFit>()->Enclose(cells, {sizing.gridX.value_or(0), 0, 0});
}
