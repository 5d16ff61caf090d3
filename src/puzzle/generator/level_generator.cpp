/*
 * Fills the truck of the level in play with random items and writes the result as a level record.
 * `CreateAllItem` first loads a sample for each shape into `shapeTypeDic`; `CreateGuanqianItem`
 * then visits the cells, and `FillAnchor` tries shapes at each one until it is covered. `TryShape`
 * builds a real item, tests it against the level's grid, and keeps or destroys it. The samples
 * must be in before generation starts, because the candidates come from them alone. Kept items
 * gather in `createItemGoList`, which `WriteLevel` joins with the hand-placed `dingsiItemList`.
 */
#include "puzzle/generator/level_generator.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/templates.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/camera/camera_manager.hpp"
#include "puzzle/game/game_config.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "puzzle/level/scene_data.hpp"
#include "puzzle/level/street.hpp"

using namespace engine;

namespace {

/// Lowers the picture under the meta flow's taller HUD.
constexpr float kMetaCameraRaise = 1;

constexpr float kDesignerDistance = 25;
constexpr float kDesignerMarkerX = 12;
constexpr Vec3 kSamplesCorner{5, 0, -7};
constexpr int kSampleRowLength = 17;
constexpr int kSampleRowDepth = 2;

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

Task<Handle<Object>> LoadItem(const ItemConfigInfoJsonData& record) {
    return LoadTemplateAsync(GameConfig::ContentTemplate(record.path));
}

/// None, with a line in the log, when the template did not load.
Handle<ItemData> MakeItem(Handle<Object> original, const ItemConfigInfoJsonData& record, Handle<Object> parent,
                          Int3 at) {
    if (!original) {
        Log::Error("Could not load item: {}{}", GameConfig::kContentPath, record.path);
        return nullptr;
    }
    const Handle<ItemData> item = Instantiate(original, parent)->Get<ItemData>();
    item->GetObject().SetLocalPosition(Vec3(at));
    item->Init(&record);
    return item;
}

// The list is emptied before the first object goes, so code that runs during the destruction finds
// no half-dead entries. Handles that are already null are skipped.
void DestroyAll(std::vector<Handle<ItemData>>& items) {
    for (const Handle<ItemData>& item : std::exchange(items, {})) {
        if (item) item->GetObject().Destroy();
    }
}

// Its place in the grid and not in the world, where a level stands anywhere along the street.
std::string EntryOf(const ItemData& item, int fixed) {
    // Rounding absorbs float drift: 2.9999 gives cell 3, where plain truncation would give 2.
    const Int3 cell(glm::round(item.GetObject().LocalPosition()));
    return LevelEntry{item.itemConfigInfoJsonData->id, cell, item.GuanqianSpin, fixed}.ToString();
}

}  // namespace

DESCRIBE(test) {
    FIELDS(scene, SceneBg, gridLineModel, lingdian, lingdianTargetPosZ, sudu, time, isCreateGuanqiaItem, isSceneEditor,
           levelToGenerate);
    STATE(levelInfoJsonData, createItemXunhuanCishu, currentLevelGenerated);
    OPERATIONS(GeneratebuttonClicked, CleanItem, ClearDingsiItem);
}

void test::OnWake() {
    *_instance = this;
    if (scene) scene->SetActive(false);
}

void test::OnStart() {
    if (PreLoader::abTestsConfig->GameMeta) GetObject().Get<OrbitRig>()->anchorOffset.y += kMetaCameraRaise;
}

// The samples load in a routine, so `shapeTypeDic` may still be incomplete when this returns.
void test::CreateGuanqianItemInit(bool isCreateAllItem, bool isShowCreateAllItemGo) {
    CleanItem();
    if (isCreateAllItem) StartRoutine(CreateAllItem(isShowCreateAllItemGo));
}

void test::CleanItem() {
    createItemXunhuanCishu = 0;
    DestroyAll(createItemGoList);
    // The level's own items are hidden and reset but not destroyed, and they stay in
    // `itemDataList`.
    for (const Item& item : GameplayController::instance().sceneData->itemDataList) {
        item->GetObject().SetActive(false);
        item->levelInfoJsonDataDingsi = 0;
        item->isCheLi = false;
    }
    ClearSceneBoxType();
}

void test::ClearSceneBoxType() { GameplayController::instance().sceneData->CreateBox(); }

void test::ClearDingsiItem() {
    for (const Item& item : dingsiItemList) {
        if (!item) continue;
        SceneData& level = *GameplayController::instance().sceneData;
        // Only an item with `isCheLi` has cells to give back. They are freed while the item still
        // exists, because the call works from it; the objects go after the loop.
        if (item->isCheLi) level.SetSceneBoxType(item, BoxInfo::kFree);
        std::erase(level.itemDataList, item);
    }
    DestroyAll(dingsiItemList);
}

Routine test::CreateAllItem(bool isShowCreateAllItemGo) {
    // The old samples are children of `CreateAllItemGo`, so the map lets go of them before that
    // parent is destroyed.
    shapeTypeDic = {};
    if (CreateAllItemGo) CreateAllItemGo->Destroy();
    if (isShowCreateAllItemGo) CameraManager::instance().cameraController->maxDistance = kDesignerDistance;
    CreateAllItemGo = Object::Create("CreateAllItemGo");
    CreateAllItemGo->SetActive(isShowCreateAllItemGo);
    CreateAllItemGo->SetPosition(kSamplesCorner);

    Int3 at(0);
    for (const auto* record : JsonManager::instance().GetJsonAllList<ItemConfigInfoJsonData>()) {
        const Handle<Object> original = co_await LoadItem(*record);
        const Item sample = MakeItem(original, *record, CreateAllItemGo, at);
        if (!sample) continue;
        // Records may share a shape: the last one loaded stands for it in the map, while the
        // earlier samples keep their place in the row.
        shapeTypeDic[record->typeShape] = sample;
        at.x += record->width;
        // Tested after the step, so a row ends with the sample that passes the limit: from x = 16
        // a width of 3 gives 19, and the next sample starts at x = 0, two cells further along z.
        if (at.x > kSampleRowLength) at = {0, 0, at.z + kSampleRowDepth};
    }
}

bool test::checkSceneBoxItemIsOk(const ItemData& itemData, const SceneData& sd) {
    const bool fits = sd.sceneBox.HasRoomFor(sd.CellsOf(itemData), sd.yyyy);
    if (!fits) ++createItemXunhuanCishu;
    Log::Error("check box is ok : {}", TrueOrFalse(fits));
    return fits;
}

Routine test::CreateGuanqianItem() {
    if (!isCreateGuanqiaItem) co_return;
    const Handle<SceneData> level = GameplayController::instance().sceneData;
    while (true) {
        // x runs fastest, then y, then z, so one z slice is gone through from the floor up before
        // the next begins.
        for (int z = 0; z < level->zzzz; ++z) {
            for (int y = 0; y < level->yyyy; ++y) {
                for (int x = 0; x < level->xxxx; ++x) co_await FillAnchor(level, {x, y, z});
            }
        }
        WriteLevel(*level);
        // `CleanItem` runs only between levels, so the items of the last one stay in the truck.
        if (++currentLevelGenerated >= levelToGenerate) co_return;
        CleanItem();
    }
}

// Single cubes would fit anywhere and win every draw, so they wait until all larger shapes have failed.
Routine test::FillAnchor(Handle<SceneData> level, Int3 anchor) {
    const auto isFilled = [&] { return level->sceneBox.IsOccupied(anchor); };
    if (isFilled()) {
        ++createItemXunhuanCishu;
        co_return;
    }
    std::vector<const ItemConfigInfoJsonData*> candidates;
    for (const auto& [shape, sample] : shapeTypeDic) candidates.push_back(sample->itemConfigInfoJsonData);
    Service<Random>().Shuffle(candidates);

    std::vector<std::string> deferred;
    for (const ItemConfigInfoJsonData* candidate : candidates) {
        ++createItemXunhuanCishu;
        if (candidate->count == 1) {
            deferred.push_back(candidate->typeShape);
            continue;
        }
        co_await TryShape(level, candidate->typeShape, anchor, true);
        // `TryShape` returns no result, so the grid decides: an item that was accepted but leaves
        // the anchor cell itself free does not end the search.
        if (isFilled()) co_return;
    }
    for (const std::string& shape : deferred) {
        co_await TryShape(level, shape, anchor, false);
        if (isFilled()) co_return;
    }
}

// `shape` is a copy, because the routine is suspended during the load and a reference would depend
// on the caller's string outliving that.
Routine test::TryShape(Handle<SceneData> level, std::string shape, Int3 anchor, bool isLogged) {
    // The sample only names the shape; the item to place is drawn from all the records that share
    // it.
    const ItemConfigInfoJsonData& variant =
        *Service<Random>().Pick(GameplayController::instance().itemConfig.at(shape));
    const Handle<Object> original = co_await LoadItem(variant);
    // Built at the anchor before it is known to fit, since the grid check needs the cells of a
    // real item. A refused one is destroyed below.
    const Item item = MakeItem(original, variant, level->InTheCarItemRoot, anchor);
    if (!item) co_return;

    // Strict, and measured before the turn: with `xxxx` at 4, a width of 3 goes on to the grid
    // check and a width of 4 is turned down.
    const bool isSmallEnough = item->width < level->xxxx && item->hight < level->yyyy;
    // Any turn comes before the check, because the grid is tested and then marked with the item as
    // it stands.
    if (Service<Random>().Range(0, 2) == 0) item->Turn();
    if (!isSmallEnough && isLogged) Log::Error("not ok");
    const bool isAccepted = isSmallEnough && checkSceneBoxItemIsOk(*item, *level);
    if (isLogged) Log::Error("{}", isAccepted ? "is ok" : "create not ok");
    if (isAccepted) {
        createItemGoList.push_back(item);
        level->SetSceneBoxType(item, BoxInfo::kOccupied);
    } else {
        item->GetObject().Destroy();
    }
}

void test::WriteLevel(const SceneData& level) {
    LevelInfoAAA record;
    record.car = TruckSizeText(level.Size());
    record.itemCount = static_cast<int>(createItemGoList.size());
    int cubes = 0;
    for (const Item& item : dingsiItemList) {
        if (!item || item->itemConfigInfoJsonData == nullptr) continue;
        // Fixed entries come first, each with its comma; the generated ones leave it off at the
        // last. Two fixed and one generated give "a,b,c".
        record.item += EntryOf(*item, 1) + ",";
        cubes += static_cast<int>(item->goList.size());
    }
    for (const Item& item : createItemGoList) {
        record.item += EntryOf(*item, 0) + (item == createItemGoList.back() ? "" : ",");
        cubes += static_cast<int>(item->goList.size());
        if (item->width >= level.xxxx) Log::Error("More than the width has a problem level");
    }
    levelInfoJsonData = ToJson(record).Dump();
    // The level counts as right when the cubes of all its items add up to the grid's cells: with
    // 24 cells, 24 cubes print True and 23 print False.
    Log::Error(
        "Scenes full end, Cycles={}  Scenes is it right or not={}Qu number={}Scenes格子数量={}   Quantity of props={}"
        "      Leveljson\n{},",
        createItemXunhuanCishu, TrueOrFalse(cubes == level.gridCount), record.itemCount, level.gridCount, cubes,
        levelInfoJsonData);
}

// Only sets up the designer's view; no level is generated from here. The marker keeps its y and z,
// and moves in x alone.
void test::GeneratebuttonClicked() {
    isSceneEditor = true;
    CreateGuanqianItemInit(true, true);
    const Vec3 marker = lingdian->Position();
    lingdian->SetPosition({kDesignerMarkerX, marker.y, marker.z});
    for (const auto& segment : GameplayController::instance().sceneBgList) segment->GetObject().SetActive(false);
}
