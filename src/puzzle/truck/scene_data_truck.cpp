// A level's truck, and the floor markers and lights under a dragged item.

#include "engine/scene/templates.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/camera/camera_manager.hpp"
#include "puzzle/generator/level_generator.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/scene_data.hpp"
#include "puzzle/truck/car_data.hpp"
#include "puzzle/truck/floor_lights.hpp"
#include "puzzle/truck/grid_line_info.hpp"
#include "puzzle/truck/roof_line.hpp"
#include "puzzle/truck/truck_sizing.hpp"

using namespace engine;

namespace {

constexpr float kZoomSeconds = 1;
constexpr Vec3 kMarkerScale{0.95F, 0.0095F, 0.95F};

}  // namespace

// Sizes the truck, then moves the grid and the lights' object by the same amount, -1 for a width
// of 5 and otherwise 0. For a width without a table entry the camera distance stays as it is.
void SceneData::SetSceneXYZ() {
    const TruckSizing sizing = SizingFor(Size(), PreLoader::abTestsConfig->CarDiversity);
    SizeTruck(*car, Size(), sizing);
    if (sizing.cameraDistance) TweenCameraMaxDistance(*sizing.cameraDistance);
    // Both count cells from the same corner: the grid, and the hold with the items, the markers and the lights.
    for (const Handle<Object>& root : {sceneBoxRoot, Handle(&floorLights->GetObject())}) {
        root->SetLocalPosition({sizing.gridX.value_or(0), 0, 0});
    }
}

void SceneData::TweenCameraMaxDistance(float value) {
    const Handle<OrbitRig> rig = CameraManager::instance().cameraController;
    // Without a camera rig the value is dropped, not kept for later.
    if (rig) TweenField(*rig, &OrbitRig::maxDistance, value, kZoomSeconds);
}

void SceneData::CreateGridLine() {
    // Starts with one empty list per column; the inner loop fills each in row order, so a marker
    // is found at [x][z].
    GridLineInfoList.assign(xxxx, {});
    for (int x = 0; x < xxxx; ++x) {
        for (int z = 0; z < zzzz; ++z) {
            const Handle<Object> marker = Instantiate(test::testcccc()->gridLineModel, gridXianRoot);
            marker->name = fmt::format("{}_{}", x, z);
            marker->SetLocalPosition({x, 0, z});
            marker->SetLocalScale(kMarkerScale);
            GridLineInfoList[x].push_back(marker->Get<GridLineInfo>());
            // Init reads the neutral colour from the tile, so it has to run before the first
            // SetType.
            GridLineInfoList[x].back()->Init();
        }
    }
    floorLights->Build(xxxx, zzzz);
}

// Showing only activates the markers' root; SetDrawGridLine brings the lights and the roof line.
// Hiding takes down all three.
void SceneData::SetShowGridLine(bool isShow) {
    gridXianRoot->SetActive(isShow);
    if (isShow) return;
    floorLights->Hide();
    roofLine->Hide();
}

void SceneData::SetDrawGridLine(Item drawItem) {
    const auto show = [](GridLineInfo& marker, int type, int height) {
        const Vec3 position = marker.GetObject().LocalPosition();
        marker.GetObject().SetLocalPosition({position.x, height, position.z});
        marker.GetObject().SetActive(type != GridLineInfo::kNeutral);
        marker.SetType(type);
    };
    // Each call starts from a blank floor, so no marker stays behind where the item was before.
    for (const auto& row : GridLineInfoList) {
        for (const Handle<GridLineInfo>& marker : row) show(*marker, GridLineInfo::kNeutral, 0);
    }
    if (!drawItem) {
        floorLights->Hide();
        roofLine->Hide();
        return;
    }

    ShowFixedMarks(drawItem);
    const bool isOverRoof = IsOverRoof(drawItem->Top());
    drawItem->ShowOverRoof(isOverRoof);
    roofLine->Show(Size(), isOverRoof);
    const Int3 corner(drawItem->GetObject().LocalPosition());
    std::vector<Int3> footprint;
    for (const Int3 offset : drawItem->Offsets()) {
        const Int3 cell = corner + Int3(offset.x, 0, offset.z);
        // The cell is stored before the check below. One at x = -1 gets no marker, but its row
        // still lights up if it lies on the floor.
        footprint.push_back(cell);
        if (cell.x < 0 || cell.y < 0 || cell.z < 0) continue;
        int landing = cell.y;
        // Walks down until it meets an occupied cell or passes the floor, and remembers the lowest
        // free cell inside the box. From height 3 above an occupied cell at 0 it passes 3, 2 and
        // 1, so the landing is 1.
        for (Int3 below = cell; below.y >= 0 && !sceneBox.IsOccupied(below); --below.y) {
            if (sceneBox.Contains(below)) landing = below.y;
        }
        // Green means that the column rests where the item is held: landing 1 is green for an item
        // at 1 and red for one at 3. Breaking through the roof turns them all red.
        const bool isBad = isOverRoof || landing != cell.y;
        // Cells past the far edges share the last column or row, which keeps the index in range:
        // with 4 columns, x = 5 uses column 3.
        show(*GridLineInfoList[std::min(cell.x, xxxx - 1)][std::min(cell.z, zzzz - 1)],
             isBad ? GridLineInfo::kRed : GridLineInfo::kGreen, landing);
    }
    // The markers lie under the item, and in perspective its row and column are hard to tell: they light up across
    // the floor around it.
    floorLights->Show(footprint, false);
}
