/*
 * Takes a level from its record to the truck's departure. Init chooses the record, fixes the
 * truck's size and builds the truck and its grid; DelayInit then starts the routine that opens the
 * doors and brings in the items. Clearance closes the truck, and DriveOff follows either when the
 * doors have had their time or at once through LeaveNow. The stage moves from Packing to Closing
 * to Leaving, and each step tests it, so a late or repeated call changes nothing.
 */
#include "puzzle/level/scene_data.hpp"

#include "engine/core/saturate.hpp"
#include "engine/scene/templates.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/camera/camera_manager.hpp"
#include "foundation/clock/tick.hpp"
#include "foundation/events/event_center.hpp"
#include "foundation/save/progress.hpp"
#include "publisher/shop/shop.hpp"
#include "puzzle/boosters/boosters_logic.hpp"
#include "puzzle/input/input_manager.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "puzzle/level/level_choice.hpp"
#include "puzzle/level/street.hpp"
#include "puzzle/screens_port.hpp"
#include "puzzle/truck/car_data.hpp"
#include "puzzle/truck/floor_lights.hpp"
#include "puzzle/truck/roof_line.hpp"

using namespace engine;

namespace {

constexpr int kTruckSkinCategory = 0;
/// The doors take this long to open, and to close.
constexpr float kDoorSeconds = 1;

}  // namespace

DESCRIBE(SceneData) {
    FIELDS(offsetYY, carSize, carSizeOnboarding, carSizeDiversity, onboardingLevelsCount, hardOnboardingLevelsCount,
           carDiversityLevelsCount, defaultTruck, dimCanvas, fixedTint, fixedMark, cellEdges);
    STATE(sceneId, levelTable, xxxx, yyyy, zzzz, gridCount, gridsFixedItemsCount, isCarRoof, itemOffsetX, propBarDraw,
          isDelayInit, car, LastInteractedItem);
}

void SceneData::Init(int levelId) {
    LevelChoice choice = ChooseLevel(levelId, *this);
    sceneId = choice.sceneId;
    levelTable = std::move(choice.table);
    levelInfoJsonData = std::move(choice.record);
    // A text that names no existing truck falls back on Size(). The size must be known before the
    // truck, the grid lines and the box are made below.
    const Int3 size = ParseTruckSize(levelInfoJsonData.car).value_or(Size());
    xxxx = size.x;
    yyyy = size.y;
    zzzz = size.z;
    gridCount = xxxx * yyyy * zzzz;
    Log::Info("------current车大小xyz={}   {}   {}", xxxx, yyyy, zzzz);

    itemRoot = GetObject().Find("itemRoot");
    sceneBoxRoot = GetObject().Find("sceneBoxRoot");
    InTheCarItemRoot = GetObject().Find("Hold/InTheCarItemRoot");
    gridXianRoot = GetObject().Find("Hold/gridXianRoot");
    floorLights = GetObject().Find("Hold")->Get<FloorLights>();
    roofLine = GetObject().Find("Hold/RoofLine")->Get<RoofLine>();
    if (const Handle<OrbitRig> rig = CameraManager::instance().cameraController) {
        itemRoot->SetLocalEuler({0, rig->yaw, 0});
    }
    itemRoot->SetActive(false);
    sceneBoxRoot->SetActive(false);
    gridXianRoot->SetActive(false);

    CreateTruck();
    SetSceneXYZ();
    CreateGridLine();
    CreateBox();

    EventCenter::AddListener(EGameEvent::GameInfoSlider, this, &SceneData::GameInfoSlider);
    EventCenter::AddListener(EGameEvent::Scene_Clearance, this, &SceneData::Clearance);
    _isListening = true;
}

void SceneData::CreateTruck() {
    const Zarnik::Shop::Item* skin = Zarnik::Shop::Shop::GetSelectedItem(kTruckSkinCategory);
    car = Instantiate(skin != nullptr ? skin->Preview3D() : defaultTruck, &GetObject())->Get<CarData>();
    car->Init();
}

void SceneData::CreateBox() {
    // As high as offsetYY and not the truck's yyyy, so that items standing above the roof have
    // cells too.
    sceneBox = OccupancyGrid({xxxx, offsetYY, zzzz});
    // An empty grid holds no crunched items either.
    if (const Handle<BoostersLogic> boosters = BoostersLogic::sharedInstance()) boosters->crunshedExtraItemsCount = 0;
}

// A repeated call starts the routine afresh, and once the truck is closing it only stops it.
void SceneData::DelayInit() {
    InitLevelAsync_Instance.Stop();
    if (_stage == Stage::Packing) InitLevelAsync_Instance = StartRoutine(InitLevelAsync());
}

Routine SceneData::InitLevelAsync() {
    EventCenter::Broadcast(EGameEvent::Input_IsCanHandleInput, false);
    // Set before any item is made, because CellsOf counts cells from this point.
    InputManager::instance().basePoint = sceneBoxRoot->Position();
    BringInShelf();
    // Without item records each entry would be an error, and the generator would make nothing.
    const bool hasItems = !GameplayController::instance().itemConfig.empty();
    // Only a level from no table and without items is generated; one cached earlier already has
    // its items.
    if (hasItems && levelTable.empty() && levelInfoJsonData.item.empty()) co_await GenerateItems();

    car->openTheDoor();
    co_await Seconds(kDoorSeconds);
    Log::Info("generateLevelitem");
    if (hasItems) co_await CreateItemsAsync();

    ItemDataMove(0, false);
    EventCenter::Broadcast(EGameEvent::GameData_DelayInit);
    EventCenter::Broadcast(EGameEvent::Input_IsCanHandleInput, true);
    // With nothing to pack, no item will be set down to trigger this check, so the level could not
    // finish without it.
    if (HasNothingToPack()) CheckClearance(nullptr);
}

void SceneData::Clearance() {
    if (_stage != Stage::Packing) return;
    _stage = Stage::Closing;
    // Stopped first, so that no more items arrive and the routine cannot turn input on again
    // behind the closing doors.
    InitLevelAsync_Instance.Stop();
    EventCenter::Broadcast(EGameEvent::Input_IsCanHandleInput, false);
    itemRoot->SetActive(false);
    car->Clearance();
    Log::Info("Clearance (clearance)");
    Tick::AddCallback({this, &SceneData::OnClosed}, kDoorSeconds);
}

void SceneData::OnClosed() {
    // LeaveNow may have driven off during the wait. Going on would then count the level twice.
    if (_stage != Stage::Closing) return;
    DriveOff();
    // DriveOff has already raised the level, so this loads the next one.
    if (!PreLoader::abTestsConfig->ClientFeature) GameplayController::instance().LoadScene(Progress::Level(), false);
}

// Skips the rest of the wait for the doors. True if the truck is leaving, now or since earlier;
// false while it is still being packed.
bool SceneData::LeaveNow() {
    if (_stage == Stage::Closing) DriveOff();
    return _stage == Stage::Leaving;
}

void SceneData::DriveOff() {
    _stage = Stage::Leaving;
    Street::DriveOff(GetObject());
    car->turnAround(true);
    // Stays at the largest value where a plain addition would overflow.
    Progress::SetLevel(SaturatingAdd(Progress::Level(), 1));
    Progress::SetCompleteLevel(SaturatingAdd(Progress::CompleteLevel(), 1));
    ScreensPort::Current().BankWin();
}

void SceneData::Clear() {
    InitLevelAsync_Instance.Stop();
    // Only the first call after Init goes on to remove the listeners.
    if (!std::exchange(_isListening, false)) return;
    // When the whole scene goes, the HUD may have dropped every listener already.
    if (!EventCenter::HasListeners(EGameEvent::GameInfoSlider)) return;
    EventCenter::RemoveListener(EGameEvent::GameInfoSlider, this, &SceneData::GameInfoSlider);
    EventCenter::RemoveListener(EGameEvent::Scene_Clearance, this, &SceneData::Clearance);
}
