/*
 * Gilds one item on the shelf, checks at the win whether it is in the truck, and turns that into
 * furniture packages. The level is first marked golden by OnStart or CheckInGameForGoldenLevel;
 * SetRandomItemToGolden then picks the item, the Scene_Clearance event records the outcome, and
 * BankWin pays it out later. Without the meta flow, a miss sets a flag that opening the video
 * offer clears. GoldenItemHint is a separate bubble that follows the chosen item on the teaching
 * level.
 */
#include "screens/home/golden_item_manager.hpp"

#include "engine/core/random.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/templates.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/boot/scene_names.hpp"
#include "foundation/events/event_center.hpp"
#include "foundation/save/game_data_meta.hpp"
#include "foundation/save/progress.hpp"
#include "frameworks/screens/ui_frame.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/scene_data.hpp"
#include "screens/customers/client.hpp"
#include "screens/home/get_golden_item_screen.hpp"
#include "screens/home/progress_bar.hpp"
#include "screens/shell/blackout_fader.hpp"
#include "screens/shell/level_manager.hpp"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kLevelsPerGoldenItem = 3;
constexpr int kPackagesPerGoldenItem = 3;
/// The first golden level always gilds the same place on the shelf, and points at it.
constexpr int kTeachingLevel = 3;
constexpr int kTeachingShelfIndex = 4;
constexpr float kScreenWidth = 1080;

}  // namespace

DESCRIBE(GoldenItemHint) {
    FIELDS(bubble, panel);
    STATE(myItem);
}

void GoldenItemHint::OnLateUpdate() {
    if (!myItem || myItem->isCheLi) {
        GetObject().Destroy();
        return;
    }
    GetObject().SetPosition(myItem->mr->GetObject().Position());
    // The height comes from the world bounds, not from the item's origin: for bounds from y 0 to y
    // 2 the bubble sits at y 2, centred in x and z.
    const Bounds bounds = myItem->mr->WorldBounds();
    bubble->SetPosition({bounds.Center().x, bounds.max.y, bounds.Center().z});
    const auto camera = Camera::Main();
    if (!camera) return;
    // Scrolled off the screen, the item has nothing to point at: a bubble held on the screen would point at another.
    const float middle = camera->WorldToScreenPoint(bounds.Center()).x;
    bubble->SetActive(middle >= 0 && middle <= kScreenWidth);
    bubble->SetRotation(camera->GetObject().Rotation());
    // This comes last because it measures the panel on the screen, which depends on the bubble's
    // new position and rotation.
    KeepOnScreen(*camera);
}

// An item at the screen's edge would put half the bubble off the screen: slide the panel sideways, the tail with it,
// until it is whole. The measure is taken with the panel centred, so the slide never feeds on itself.
void GoldenItemHint::KeepOnScreen(const Camera& camera) {
    constexpr float kMargin = 24;
    const float height = panel->AnchoredPosition().y;
    panel->SetAnchoredPosition({0, height});
    const Rect rect = panel->LocalRect();
    const float left = camera.WorldToScreenPoint(panel->ToWorld({rect.min.x, 0, 0})).x;
    const float right = camera.WorldToScreenPoint(panel->ToWorld({rect.max.x, 0, 0})).x;
    // The division below needs a positive width on the screen.
    if (right <= left) return;
    float slide = 0;
    if (left < kMargin)
        slide = kMargin - left;
    else if (right > kScreenWidth - kMargin)
        slide = kScreenWidth - kMargin - right;
    // The slide is in screen pixels, the anchored position in panel units, so it is scaled by
    // their ratio. For a panel 400 units wide that spans -76 to 124 on the screen, the slide is 24
    // + 76 = 100 pixels, and 100 * 400 / 200 moves it by 200 units.
    panel->SetAnchoredPosition({slide * rect.Size().x / (right - left), height});
}

DESCRIBE(GoldenItemManager) {
    INJECTED(_levelManager, _GameData, _BlackoutFader, _uiFrame);
    FIELDS(goldenMaterial, hintTemplate, sparkleEffect);
    FIELDS(HomeButtonCustomerWindow, HomeButtonCustomerWindowNewFurnitureMark, HomeButtonCustomerWindowProgressBar);
    STATE(goldenItem, goldenItemLevel, goldenItemWasInCar, inGameCheckForGoldenItemRv);
    OPERATIONS(OnClickLoadHomeDecorationScene);
}

// Level 0 would pass the remainder test, so it is ruled out separately; levels 3, 6 and 9 are
// golden.
bool GoldenItemManager::IsGoldenLevel(int level) { return level != 0 && level % kLevelsPerGoldenItem == 0; }

void GoldenItemManager::OnBecameShared() {
    const ABTestsConfig& flags = *PreLoader::abTestsConfig;
    // The button goes in two cases: home building is off, or the meta flow is on. In the first the
    // manager goes too, and returns before it subscribes to any event.
    if (!flags.HouseBuildMeta || flags.GameMeta) HomeButtonCustomerWindow->Destroy();
    if (!flags.HouseBuildMeta) {
        SetEnabled(false);
        GetObject().Destroy();
        return;
    }
    EventCenter::AddListener(EGameEvent::Scene_Clearance, this, &GoldenItemManager::CheckIfGoldenItemInCarAfterWin);
    if (!flags.GameMeta) {
        EventCenter::AddListener(EGameEvent::ClientSelected, this, &GoldenItemManager::TurnOffInGameHomeButton);
    }
}

void GoldenItemManager::OnStart() {
    if (PreLoader::abTestsConfig->GameMeta) {
        // With the meta flow the decision is carried in by the level manager; otherwise
        // CheckInGameForGoldenLevel makes it and stores it in both places.
        goldenItemLevel = _levelManager->spawnGoldenItem;
    } else {
        _uiFrame->Initialize();
    }
}

void GoldenItemManager::CheckInGameForGoldenLevel() {
    goldenItemLevel = IsGoldenLevel(Progress::Level());
    _levelManager->spawnGoldenItem = goldenItemLevel;
}

void GoldenItemManager::SetRandomItemToGolden(SceneData& sceneData) {
    // A spare may fit nowhere once the rest is in, and the gold is for packing it.
    std::vector<Handle<ItemData>> load;
    for (const Handle<Object>& child : sceneData.itemRoot->Children()) {
        const Handle<ItemData> item = child->Get<ItemData>();
        if (item && !item->IsSpare()) load.push_back(item);
    }
    const int count = static_cast<int>(load.size());
    // Without this exit the teaching index would be min(4, -1) = -1. Clearing the flag also makes
    // the check after the win skip this level.
    if (count == 0) {
        goldenItemLevel = false;
        return;
    }
    const bool teaching = Progress::Level() == kTeachingLevel;
    // The fixed index is capped at the last item: with three items, min(4, 2) gives index 2.
    const int index = teaching ? std::min(kTeachingShelfIndex, count - 1) : Service<Random>().Range(0, count);
    goldenItem = load[index];
    if (teaching) Instantiate(hintTemplate)->myItem = goldenItem;
    Gild(*goldenItem);
}

void GoldenItemManager::Gild(ItemData& item) const {
    for (const auto& renderer : item.GetObject().GetAllInChildren<ModelRenderer>()) renderer->material = goldenMaterial;

    // The effect is parented to the renderer's object, so it moves with the item. Its emitter is
    // centred on the mesh and widened by half the mesh's size on each axis: a size of 2 adds 1 to
    // the extent.
    const Handle<Object> sparkle = Instantiate(sparkleEffect, &item.mr->GetObject());
    sparkle->ResetLocalPose();
    const Handle<ParticleSystem> emitter = sparkle->GetInChildren<ParticleSystem>();
    emitter->GetObject().SetLocalPosition(item.mr->LocalBounds().Center());
    emitter->extents += item.mr->LocalBounds().Size() * 0.5F;
}

void GoldenItemManager::CheckIfGoldenItemInCarAfterWin() {
    if (!goldenItemLevel) return;
    // An item that no longer exists counts as missed.
    goldenItemWasInCar = goldenItem && goldenItem->isCheLi;
    // A quit before the level counts must not keep them, or the replay pays them again.
    _packagesWon = goldenItemWasInCar;
    if (!goldenItemWasInCar && !PreLoader::abTestsConfig->GameMeta) inGameCheckForGoldenItemRv = true;
}

void GoldenItemManager::BankWin() {
    // The exchange clears the claim while reading it, so a second call pays nothing for the same
    // win.
    if (std::exchange(_packagesWon, false)) GrantPackages();
}

void GoldenItemManager::GrantPackages() {
    // HomeDecorationManager clears this mark when a visit starts with packages in store.
    _levelManager->gotGoldenItem = true;
    _GameData->EditAvailableFurniture(kPackagesPerGoldenItem);
}

void GoldenItemManager::ShowGetMissedItemRvWindow() {
    _uiFrame->Open<GetGoldenItemScreen>();
    // Cleared on opening, not on reward, so a skipped video still uses up the offer.
    inGameCheckForGoldenItemRv = false;
}

void GoldenItemManager::SwitchInGameHomeButton(bool flag) {
    // Up to and including level 3 the call changes nothing, whichever way the flag points.
    if (Progress::Level() <= kTeachingLevel || !HomeButtonCustomerWindow) return;
    HomeButtonCustomerWindow->SetActive(flag);
    if (!flag) return;

    const bool packagesWait = _GameData->GetAvailableFurniture() > 0;
    HomeButtonCustomerWindowProgressBar->UpdateProgressBar();
    HomeButtonCustomerWindowNewFurnitureMark->SetActive(packagesWait);
    // Reached only when the button is being shown, as hiding it has returned above.
    if (packagesWait && _GameData->IsAtStartOfHome()) _BlackoutFader->GoToScene(SceneNames::kHome);
}

void GoldenItemManager::OnClickLoadHomeDecorationScene() {
    AskForSavedClient();
    _BlackoutFader->GoToScene(SceneNames::kHome);
}
