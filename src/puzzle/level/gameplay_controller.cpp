/*
 * Brings levels in and out over a fixed set of street segments. LoadScene notes the level and the
 * mode, the Load routine waits for the template, and OnSceneLoaded then clears the old level and
 * sets up the new one. OnArrived follows at once when the level replaces the old one, or at the
 * end of the slide-in otherwise. The later steps read isDestroyScene again, so it must hold the
 * same mode from the request to the arrival.
 */
#include "puzzle/level/gameplay_controller.hpp"

#include "engine/scene/templates.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/events/event_center.hpp"
#include "foundation/host/game_instance.hpp"
#include "foundation/save/progress.hpp"
#include "puzzle/game/game_config.hpp"
#include "puzzle/game/game_data.hpp"
#include "puzzle/generator/level_generator.hpp"
#include "puzzle/level/scene_data.hpp"
#include "puzzle/level/street.hpp"
#include "puzzle/truck/car_data.hpp"

using namespace engine;

namespace {

// Also the modulus of indexCurrentBg, which therefore runs from 0 to 4.
constexpr int kSegments = 5;
constexpr int kKeepLevelId = -1;

}  // namespace

DESCRIBE(GameplayController) {
    STATE(sceneId, sceneData, isDestroyScene, lastSceneData, sceneBgList, indexCurrentBg, clearanceRatio);
}

void GameplayController::Init() {
    itemConfig.clear();
    itemConfigKey.clear();
    for (const auto* record : JsonManager::instance().GetJsonAllList<ItemConfigInfoJsonData>()) {
        // The shape is looked up before the next line creates its map entry; the other way round,
        // no shape would ever reach itemConfigKey.
        if (!itemConfig.contains(record->typeShape)) itemConfigKey.push_back(record->typeShape);
        itemConfig[record->typeShape].push_back(record);
    }
    // Each level would be an empty truck, which the player can only finish as it stands.
    if (itemConfig.empty()) Log::Error("There are no items to pack: every level is an empty truck");

    // Init runs at each start of the puzzle scene, so without this the list would grow past
    // kSegments.
    sceneBgList.clear();
    for (int index = 0; index < kSegments; ++index) {
        sceneBgList.push_back(Instantiate(test::testcccc()->SceneBg)->Get<SceneBg>());
        sceneBgList.back()->MoveTo(SceneBg::kLength * static_cast<float>(index));
    }
    indexCurrentBg = 0;

    if (!PreLoader::abTestsConfig->ClientFeature) LoadScene(Progress::Level(), true);
}

void GameplayController::LoadScene(int levelId, bool isDestroyScene) {
    this->isDestroyScene = isDestroyScene;
    if (levelId != kKeepLevelId) GameData::instance().levelId = levelId;
    // With a maximum of 1, levels 1 and 40 share one template; what tells them apart is the
    // levelId that OnSceneLoaded passes to SceneData::Init.
    sceneId = std::min(levelId, maximumSceneId);
    // On the scene's entry, so that no level arrives in the scene after it.
    GameInstance::instance().Main()->StartRoutine(
        Load(GameConfig::ContentTemplate(fmt::format("Environment/scene{}", sceneId))));
}

Routine GameplayController::Load(std::string address) {
    const Handle<Object> original = co_await LoadTemplateAsync(address);
    if (original) {
        // The level in play is taken down in here, so a template that fails to load leaves it
        // standing.
        OnSceneLoaded(original);
    } else {
        Log::Error("Could not load scene {}", address);
    }
}

void GameplayController::OnSceneLoaded(Handle<Object> original) {
    // Must come before sceneGO and sceneData are overwritten, as it takes down the level they
    // still point to.
    Clear();
    sceneGO = Instantiate(original, GameInstance::instance().ScenesContainer());
    sceneData = sceneGO->Get<SceneData>();
    if (!isDestroyScene) Street::PlaceAtEntry(*sceneGO);
    sceneData->Init(GameData::instance().levelId);
    if (isDestroyScene) {
        OnArrived();
    } else {
        sceneData->car->turnAround(true);
        // Kept so that Clear can kill the slide if another level loads before this one has
        // arrived.
        _slideIn = Street::SlideIn(*sceneGO).OnComplete({this, &GameplayController::OnArrived});
    }
    EventCenter::Broadcast(EGameEvent::UpdateGameInfoLevel);
}

void GameplayController::OnArrived() {
    sceneData->car->turnAround(false);
    sceneData->DelayInit();
    ResetSceneBg();
}

void GameplayController::Clear() {
    EventCenter::Broadcast(EGameEvent::Input_IsCanHandleInput, false);
    _slideIn.Kill();
    if (isDestroyScene) {
        if (lastSceneData) lastSceneData->GetObject().Destroy();
        lastSceneData = nullptr;
        Street::ResetMarker();
    }
    // Nothing is in play before the first load or after an earlier Clear, so a repeated call ends
    // here.
    if (!sceneData) return;
    sceneData->Clear();
    // A level that was not won never drives off, and would stand where the next one parks.
    if (!isDestroyScene && sceneData->LeaveNow()) {
        // Its object is spared here and goes at a later load that replaces the level.
        lastSceneData = sceneData;
    } else {
        sceneGO->SetActive(false);
        sceneGO->Destroy();
    }
    sceneData = nullptr;
}

void GameplayController::ResetSceneBg() {
    Log::Info("ResetSceneBg");
    if (isDestroyScene) {
        float z = 0;
        for (const Handle<SceneBg>& segment : sceneBgList) {
            Log::Info("{}", segment->GetObject().name);
            segment->MoveTo(z);
            segment->SuijiShow();
            z += SceneBg::kLength;
        }
    } else {
        // Reads the level's position, hence the call from OnArrived, when the slide has ended.
        RecycleSegmentsBehind(sceneGO->Position().z);
    }
    NextBackground();
}

void GameplayController::RecycleSegmentsBehind(float levelZ) {
    float maxZ = 0;
    for (const Handle<SceneBg>& segment : sceneBgList) maxZ = std::max(maxZ, segment->GetObject().Position().z);
    Log::Info("ResetSceneBg   maxZ={}     {}", maxZ, levelZ);
    for (const Handle<SceneBg>& segment : sceneBgList) {
        // With segments at 0 to 4 lengths and the level at 1.5, the first ends at 1 and moves to
        // 5, while the second ends at 2 and stays.
        if (segment->GetObject().Position().z + SceneBg::kLength >= levelZ) continue;
        segment->MoveTo(maxZ + SceneBg::kLength);
        segment->SuijiShow();
    }
}

void GameplayController::NextBackground() { indexCurrentBg = (indexCurrentBg + 1) % kSegments; }
