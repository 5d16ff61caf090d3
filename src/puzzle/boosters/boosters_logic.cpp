#include "puzzle/boosters/boosters_logic.hpp"

#include "engine/core/log.hpp"
#include "engine/core/wait.hpp"
#include "engine/motion/tween.hpp"
#include "engine/platform/input.hpp"
#include "engine/scene/box_collider.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/pointer_events.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/camera/camera_manager.hpp"
#include "foundation/events/event_center.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "foundation/sound/haptic_manager.hpp"
#include "puzzle/boosters/in_game_boosters_ui_manager.hpp"
#include "puzzle/game/game_config.hpp"
#include "puzzle/input/drop_prompts.hpp"
#include "puzzle/input/input_manager.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "puzzle/level/scene_data.hpp"
#include "puzzle/truck/car_data.hpp"
#include "puzzle/truck/truck_fit.hpp"

using namespace engine;

namespace {

constexpr float kPickDistance = 10000;
constexpr float kRoofAgainSeconds = 1;
constexpr int kOrientations = 4;

// The crunch: the item rises over its place and twitches down into a carton, which comes back as one box.
constexpr Vec3 kPressLift{0, 1.5F, 0};
constexpr float kPressSeconds = 1;
constexpr float kPressWait = 0.9F;
/// Each run of the spin turns it by this much more, in the flash ease's flicker.
constexpr Vec3 kSpinStep{0, 10, 0};
constexpr float kSpinSeconds = 0.6F;
constexpr float kShrinkSeconds = 2;
constexpr float kShrunkScale = 0.2F;
constexpr float kPackageDelay = 0.35F;
constexpr float kPackageSeconds = 1.8F;
constexpr float kBoxSeconds = 1;
constexpr float kEffectLifetime = 2;

// The flight: a wiggle and up, over, and down into its place.
constexpr Vec3 kWiggle{0, 10, 0};
constexpr float kWiggleSeconds = 0.5F;
constexpr int kWiggles = 2;
constexpr float kLift = 10;
constexpr float kLiftSeconds = 1;
constexpr float kDropSeconds = 1;
/// The buttons stay quiet a little longer, so that a quick tap does not land on the item as it settles.
constexpr float kSettleSeconds = 1;
constexpr float kLandingRise = 1;
constexpr float kLandingLifetime = 3;

constexpr float kRoofSeconds = 1;

}  // namespace

DESCRIBE(BoostersLogic) {
    FIELDS(boxModel, assemblePackage, crunchEffect, autoFitEffect);
    STATE(extendRoofUsed, selectingCrunchItem, selectingAutoFitItem, isAutoFitting, isCrunching,
          crunshedExtraItemsCount);
}

void BoostersLogic::OnBecameShared() {
    EventCenter::AddListener(EGameEvent::UpdateGameInfoLevel, this, &BoostersLogic::Init);
}

void BoostersLogic::Init() {
    // Coins spent in the skin shop say so too: the roof may go up again, but what is under way goes on.
    if (GameplayController::instance().sceneData != sceneData) Abandon();
    sceneData = nullptr;
    _finding.Stop();
    _finding = StartRoutine(FindLevel());
}

Routine BoostersLogic::FindLevel() {
    while (true) {
        if (sceneData) {
            if (const auto bar = InGameBoostersUIManager::sharedInstance()) bar->ShowBoosterTutorial();
            co_return;
        }
        // The level in play, and never one that is still driving away.
        sceneData = GameplayController::instance().sceneData;
        co_await RealSeconds(kRoofAgainSeconds);
        extendRoofUsed = false;
    }
}

void BoostersLogic::Abandon() {
    _crunch.Stop();
    _flight.Stop();
    if (const auto bar = InGameBoostersUIManager::sharedInstance()) bar->LeaveForNewLevel();
    selectingCrunchItem = false;
    selectingAutoFitItem = false;
    isAutoFitting = false;
    isCrunching = false;
    targetItemCrunch = nullptr;
    targetItemAutoFitter = nullptr;
}

void BoostersLogic::FlashAllObjectsInList(bool flag) {
    if (!sceneData) return;
    if (sceneData->dimCanvas) sceneData->dimCanvas->SetActive(flag);
    for (const Handle<ItemData>& item : sceneData->itemDataList) {
        if (!item->isCheLi && item->outlineComponent) item->outlineComponent->SetEnabled(flag);
    }
}

void BoostersLogic::OnUpdate() {
    if (selectingCrunchItem || selectingAutoFitItem) PickTarget();
}

void BoostersLogic::PickTarget() {
    const Input& input = Service<Input>();
    // The release of the tap that opened the selection, or of one on a panel, picks nothing.
    if (!input.Released() || Service<PointerEvents>().PressStartedOnUi() || !sceneData) return;
    const auto hit =
        Raycast(CameraManager::instance().ScreenPointToRay(input.Pointer()), kPickDistance, 1U << kDefaultLayer);
    if (!hit || !hit->object->IsUnder(sceneData->GetObject())) return;
    const Handle<ItemData> item = hit->object->Get<ItemData>();
    if (!item || item->isCheLi || item->isStaticItem) return;
    const Handle<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance();
    if (selectingCrunchItem) {
        targetItemCrunch = item;
        bar->OnClickActivateBooster1();
    } else {
        targetItemAutoFitter = item;
        bar->OnClickActivateBooster2();
    }
}

void BoostersLogic::CrunchItem() {
    if (!targetItemCrunch || isCrunching) return;
    _crunch = StartRoutine(Crunch(targetItemCrunch));
}

Routine BoostersLogic::Crunch(Handle<ItemData> item) {
    isCrunching = true;
    // Out of reach of the pointer until it is a box.
    item->bc->SetEnabled(false);
    item->isCrunched = true;
    for (std::size_t cube = 1; cube < item->goList.size(); ++cube) {
        item->goList[cube]->GetObject().Destroy();
        ++item->crunchedItemsCount;
    }
    item->goList.resize(1);
    item->goList[0]->GetObject().SetLocalPosition(Vec3(0));
    // Its old cells are gone; the box shows its one cell when it lands.
    item->ShowCellEdges(ItemData::EdgeLook::Hidden);
    item->SettleMesh();
    const Handle<Object> mesh = &item->mr->GetObject();
    const Vec3 press = item->GetObject().Position() + kPressLift;
    TweenPosition(*mesh, press, kPressSeconds);
    co_await Seconds(kPressWait);
    if (!item) co_return;

    const Handle<Object> burst = Instantiate(crunchEffect);
    burst->SetPosition(press);
    burst->DestroyAfter(kEffectLifetime);
    HapticManager::PlayMeduimHaptic();
    AudioManager::instance().PlayOneAudio(GameConfig::crunchSFX);
    AudioManager::instance().Haptic(HapticPreset::MediumImpact);
    TweenRotation(*mesh, kSpinStep, kSpinSeconds).SetLoops(Tween::kForever, LoopType::Incremental).SetEase(Ease::Flash);
    TweenScale(*mesh, kShrunkScale, kShrinkSeconds);
    co_await Seconds(kPackageDelay);
    if (!item) co_return;

    const Handle<Object> package = Instantiate(assemblePackage);
    package->SetPosition(press);
    co_await Seconds(kPackageSeconds);
    if (!package) co_return;
    const Vec3 packed = package->Position();
    package->Destroy();
    if (!item) co_return;

    mesh->Destroy();
    const Handle<Object> box = Instantiate(boxModel, &item->GetObject());
    box->SetAsFirstSibling();
    box->SetPosition(packed);
    item->SetMesh(box->Get<ModelRenderer>());
    item->SetOutlinable(false);
    if (item->outlineComponent) item->outlineComponent->SetEnabled(false);
    item->FitToCubes();
    TweenLocalPosition(*box, Vec3(0), kBoxSeconds);
    TweenLocalRotation(*box, Vec3(0), kBoxSeconds);
    item->GetObject().SetLocalPosition({item->GetObject().LocalPosition().x, 0, -0.5F});
    item->bc->SetEnabled(true);
    isCrunching = false;
}

bool BoostersLogic::Fits(const ItemData& item, Int3 cell) const {
    std::vector<Int3> cells = item.Offsets();
    for (Int3& each : cells) each += cell;
    return sceneData->sceneBox.HasRoomFor(cells, sceneData->yyyy);
}

bool BoostersLogic::AutoFitItem() {
    const Handle<ItemData> item = targetItemAutoFitter;
    if (!item || !sceneData || isAutoFitting) return false;
    isAutoFitting = true;
    const Int3 size = sceneData->Size();
    for (int turn = 0; turn < kOrientations; ++turn) {
        for (int y = 0; y < size.y; ++y) {
            for (int z = 0; z < size.z; ++z) {
                for (int x = 0; x < size.x; ++x) {
                    if (!Fits(*item, {x, y, z})) continue;
                    _flight = StartRoutine(FlyIn(item, {x, y, z}));
                    return true;
                }
            }
        }
        item->Spin(false);
    }
    isAutoFitting = false;
    targetItemAutoFitter = nullptr;
    return false;
}

Routine BoostersLogic::FlyIn(Handle<ItemData> item, Int3 cell) {
    sceneData->SetInTheCarItem(item, true);
    sceneData->liftedItem = item;
    const Handle<Object> object = &item->GetObject();
    const Vec3 place = InputManager::instance().basePoint + Vec3(cell);
    // The eraser may take it back on the way.
    const auto isStillComing = [item] { return item && item->isCheLi; };
    Object& mesh = item->mr->GetObject();
    item->SettleMesh();
    const Quat meshTurn = mesh.LocalRotation();
    TweenLocalRotation(mesh, kWiggle, kWiggleSeconds)
        .SetRelative()
        .SetLoops(kWiggles, LoopType::Incremental)
        .SetEase(Ease::Flash);
    TweenPosition(*object, Axis::Y, place.y + kLift, kLiftSeconds).SetEase(Ease::Flash);
    co_await Seconds(kLiftSeconds);
    if (!isStillComing()) {
        isAutoFitting = false;
        co_return;
    }

    KillTweens(*object);
    KillTweens(item->mr->GetObject());
    object->SetPosition(place + Vec3(0, kLift, 0));
    object->SetRotation(kNoRotation);
    item->mr->GetObject().SetLocalRotation(meshTurn);
    TweenPosition(*object, place, kDropSeconds).SetEase(Ease::Flash);
    co_await Seconds(kDropSeconds);
    if (!isStillComing()) {
        isAutoFitting = false;
        co_return;
    }

    KillTweens(*object);
    object->SetPosition(place);
    object->SetRotation(kNoRotation);
    item->mr->GetObject().SetLocalRotation(meshTurn);
    PlaceItemOnGrid(item);
    targetItemAutoFitter = nullptr;
    co_await Seconds(kSettleSeconds);
    isAutoFitting = false;
}

void BoostersLogic::PlaceItemOnGrid(Handle<ItemData> item) {
    // As a drop by hand: the cells, the shelf, the roof, the star for a first placement and the report.
    sceneData->SetDown(item);
    HapticManager::PlayHeavyHaptic();
    const Handle<Object> landing = Instantiate(autoFitEffect);
    landing->SetPosition(item->mr->GetObject().Position() + kUp * kLandingRise);
    landing->DestroyAfter(kLandingLifetime);
    // Without asking first whether one is loaded, and never followed by the rater.
    TryDropInterstitial();
}

bool BoostersLogic::ExtendRoofGeneric() {
    if (extendRoofUsed || !sceneData) return false;
    AudioManager::instance().PlayOneAudio(GameConfig::extendSFX);
    HapticManager::PlayMeduimHaptic();
    extendRoofUsed = true;
    ++sceneData->yyyy;
    Object& truck = sceneData->car->GetObject();
    TweenScale(truck, Axis::Y, truck.LocalScale().y + TruckFit::kScalePerRaisedCell, kRoofSeconds);
    // What is above the old roof may now be below the new one.
    sceneData->CarRoof();
    sceneData->CheckClearance(nullptr);
    return true;
}
