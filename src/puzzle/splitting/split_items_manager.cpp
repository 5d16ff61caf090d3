/*
 * Runs the splitting of a shelf item into smaller ones, from the offer to the parts taking their
 * place in the row. A tap on the character asks for a rewarded video, a watched video opens the
 * choice, and `RequestSplitItem` starts the `Split` routine on `targetItemSplit`. `blockTouch`
 * holds from the reward until `SplitEnded`, while `selectingSplitItem` holds only during the
 * choice. `SplitEnded` is the common way back to normal play, and `Leave` cuts the process short
 * when a level ends or is replaced.
 */
#include "puzzle/splitting/split_items_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/wait.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "foundation/events/event_center.hpp"
#include "foundation/host/game_utils.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "publisher/brelkit.hpp"
#include "puzzle/game/game_config.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "puzzle/level/scene_data.hpp"
#include "puzzle/screens_port.hpp"
#include "puzzle/splitting/clickable_split.hpp"
#include "puzzle/splitting/splittable_item.hpp"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kPlacement = "SplitRV";
/// Out of reach of the pointer, whose rays meet only the default layer.
constexpr int kSplittableLayer = 8;
constexpr float kGatherSeconds = 0.5F;
constexpr float kShakeSeconds = 2;
constexpr float kShakeReach = 0.1F;
/// 45 swings in the two seconds.
constexpr int kShakeSwingsPerSecond = 23;
constexpr float kShakeWait = 1.3F;
constexpr float kVanishSeconds = 0.5F;
/// The parts come out as soon as the item begins to vanish.
constexpr float kVanishWait = 0.07F;
constexpr float kPartGrowSeconds = 0.5F;
constexpr float kPartFlySeconds = 0.75F;
constexpr float kPartInterval = 0.23F;
constexpr float kCloseRanksSeconds = 0.45F;
constexpr float kSettleSeconds = 0.5F;
constexpr float kPartGap = 1.2F;
constexpr float kDimSeconds = 0.6F;

// A packed item does not count, even if it has a `SplittableItem`.
bool IsSplittable(const ItemData& item) { return !item.isCheLi && item.GetObject().Get<SplittableItem>(); }

}  // namespace

DESCRIBE(SplitItemsManager) {
    FIELDS(splitUiManager, clickable3dRef, splittableRoot);
    STATE(blockTouch, blockScroll, selectingSplitItem, HasShownButtonInLevel);
}

void SplitItemsManager::OnWake() {
    EventCenter::AddListener(EGameEvent::UpdateGameInfoLevel, this, &SplitItemsManager::OnLevelLoaded);
    EventCenter::AddListener(EGameEvent::Scene_Clearance, this, &SplitItemsManager::Leave);
    EventCenter::AddListener(EGameEvent::Scene_RoundEnd, this, &SplitItemsManager::Leave);
    EventCenter::AddListener(EGameEvent::UpdateUiProgressBar, this, &SplitItemsManager::OnPackingChanged);
}

void SplitItemsManager::OnPackingChanged(bool /*canFinish*/, float /*ratio*/, bool /*isOverRoof*/,
                                         Handle<ItemData> /*rewarded*/) {
    // The boosters still work while the player is to choose, and the auto-fit may pack the last item that could be
    // split: a choice that is left with nothing to choose from would keep every drag from starting.
    if (selectingSplitItem && !HasSplittableItem()) SplitEnded();
}

void SplitItemsManager::OnLevelLoaded() {
    // Coins spent in the skin shop say so too, and leave the level as it is.
    const Handle<SceneData> level = GameplayController::instance().sceneData;
    // Coins spent in the skin shop allow the offer again, and leave a split going.
    if (level != sceneData) Leave();
    sceneData = level;
    HasShownButtonInLevel = false;
}

void SplitItemsManager::ShowButton() { clickable3dRef->ShowCharacter(); }

bool SplitItemsManager::HasSplittableItem() const {
    return sceneData &&
           std::ranges::any_of(sceneData->itemDataList, [](const auto& item) { return IsSplittable(*item); });
}

void SplitItemsManager::TryEnableSplitMode() {
    // Taps are ignored during a choice or a split, and while an answer about a video is awaited.
    if (blockTouch || _isAskingForVideo) return;
    if (!HasSplittableItem()) {
        ScreensPort::Current().ShowMessage("There aren't any splittable items");
    } else if (Brelkit::IsRewardedVideoAvailable(true)) {
        // Set before the request, since the callback clears it and would otherwise be overruled if
        // it came at once.
        _isAskingForVideo = true;
        Brelkit::ShowRewardedVideo({this, &SplitItemsManager::EnableSplitMode}, kPlacement);
    } else {
        ScreensPort::Current().ShowMessage("There isn't a rewarded video available yet, wait and try again");
    }
}

void SplitItemsManager::EnableSplitMode(bool watched) {
    // Cleared ahead of the early returns, so that a video that was not watched does not block the
    // next request.
    _isAskingForVideo = false;
    if (!watched) {
        ScreensPort::Current().ShowMessage("Watch the video to get the reward!");
        return;
    }
    // The level may have ended while the video ran.
    if (!sceneData || sceneData != GameplayController::instance().sceneData || !HasSplittableItem()) return;
    blockTouch = true;
    selectingSplitItem = true;
    Outline(true);
    Dim(true);
    splitUiManager->HintMode(true);
}

void SplitItemsManager::Outline(bool on) const {
    if (!sceneData) return;
    for (const Handle<ItemData>& item : sceneData->itemDataList) {
        // Switching off reaches all listed items, also those that were packed since the outlines
        // went on.
        if (item->outlineComponent) item->outlineComponent->SetEnabled(on && IsSplittable(*item));
    }
}

void SplitItemsManager::Dim(bool on) const {
    if (!sceneData || !sceneData->dimCanvas) return;
    Object& canvas = *sceneData->dimCanvas;
    Handle<CanvasGroup> group = canvas.Get<CanvasGroup>();
    if (!group) group = canvas.Add<CanvasGroup>();
    // A fade that is turned round must not end by hiding the canvas.
    KillTweens(*group);
    if (on) {
        // Only a hidden canvas starts from 0. One caught fading out at 0.4 rises again from 0.4
        // without a jump.
        if (!canvas.IsActive()) group->alpha = 0;
        canvas.SetActive(true);
        TweenFade(*group, 1, kDimSeconds);
        return;
    }
    if (!canvas.IsActive()) return;
    TweenFade(*group, 0, kDimSeconds).OnComplete({group, [group] {
                                                      group->GetObject().SetActive(false);
                                                      // The hidden canvas is left opaque, so that whoever
                                                      // activates it next without a fade still sees it.
                                                      group->alpha = 1;
                                                  }});
}

void SplitItemsManager::RequestSplitItem() {
    const Handle<ItemData> item = targetItemSplit;
    if (!item || !item->GetObject().Get<SplittableItem>() || _split || !selectingSplitItem) return;
    // Neither turned nor packed from now on.
    GameUtils::SetLayer(&item->GetObject(), kSplittableLayer);
    Outline(false);
    // From here `OnPackingChanged` no longer ends the mode, which would lift the blocks under a
    // running split.
    selectingSplitItem = false;
    splitUiManager->HintMode(false);
    blockScroll = true;
    _split = StartRoutine(Split(item, sceneData));
}

// The handles are tested again after the waits, because the level or the item may be destroyed
// meanwhile. The names are copied and the place is read before the first wait. The original stays
// in the level until all parts are loaded, so a failed load can still be undone.
Routine SplitItemsManager::Split(Handle<ItemData> item, Handle<SceneData> level) {
    const std::vector<std::string> names = item->GetObject().Get<SplittableItem>()->itemsAfterSplit;
    const int place = item->GetObject().SiblingIndex();
    std::vector<Handle<ItemData>> parts;
    for (const std::string& name : names) {
        const std::string address = GameConfig::ContentTemplate("Item/" + name);
        const Handle<Object> original = co_await LoadTemplateAsync(address);
        if (!level) co_return;
        if (!original) {
            Log::Error("Could not load item {}", address);
            // Parts made before the failure are taken out of the list and destroyed, and the
            // original becomes reachable again, so the shelf is as it was.
            for (const Handle<ItemData>& part : parts) {
                std::erase(level->itemDataList, part);
                part->GetObject().Destroy();
            }
            GameUtils::SetLayer(&item->GetObject(), kDefaultLayer);
            SplitEnded();
            co_return;
        }
        const Handle<Object> part = Instantiate(original, level->itemRoot);
        part->name = "Splitted || " + name;
        // For an original at index 4 the parts go to 5, 6 and so on, and move up by one when it is
        // destroyed.
        part->SetSiblingIndex(place + static_cast<int>(parts.size()) + 1);
        part->SetLocalPosition(Vec3(0));
        part->SetLocalScale(1);
        const Handle<ItemData> data = part->Get<ItemData>();
        data->Init(nullptr);
        level->itemDataList.push_back(data);
        // The parts stay hidden until the original has broken up.
        part->SetActive(false);
        parts.push_back(data);
    }

    const Vec3 centre = splittableRoot->Position();
    const Vec3 right = splittableRoot->Rotation() * Vec3(1, 0, 0);
    co_await BreakUp(item, centre);
    if (!level) co_return;

    // It leaves the list before it is destroyed, since the loops over the list use its entries
    // without testing them.
    std::erase(level->itemDataList, item);
    if (item) item->GetObject().Destroy();

    int sum = 0;
    for (const Handle<ItemData>& part : parts) sum += part->width + 1;
    AudioManager::instance().PlayOneAudio(GameConfig::itemsSplitSFX, {.Volume = 2.8F});
    AudioManager::instance().Haptic(HapticPreset::MediumImpact);
    // Parts of widths 2 and 1 give a sum of 5, and the integer division starts x at -2. The first
    // part appears at -1 along `right` and flies to 2. Then x becomes 1.2, so the second appears
    // at 0.6 and flies to -1.2: each crosses the centre to twice its starting distance.
    float x = static_cast<float>(-sum / 2);
    for (const Handle<ItemData>& part : parts) {
        Object& object = part->GetObject();
        object.SetPosition(centre + right * x * 0.5F);
        object.SetLocalScale(0);
        object.SetActive(true);
        // A part in flight must not be picked up, so it returns to the default layer only after
        // the row has settled.
        GameUtils::SetLayer(&object, kSplittableLayer);
        TweenScale(object, 1, kPartGrowSeconds).SetEase(Ease::OutBack);
        TweenPosition(object, centre - right * x, kPartFlySeconds).SetEase(Ease::OutBack);
        x += static_cast<float>(part->width) + kPartGap;
        co_await Seconds(kPartInterval);
        if (!level) co_return;
    }
    co_await Seconds(kPartInterval);
    if (!level) co_return;
    // The original is out of the row by now and the parts are active, so the new offsets are
    // worked out with them. The wait that follows is 0.5 seconds, a little longer than the move's
    // 0.45.
    level->ItemDataMove(kCloseRanksSeconds, true);
    co_await Seconds(kSettleSeconds);
    if (!level) co_return;
    for (const Handle<ItemData>& part : parts) GameUtils::SetLayer(&part->GetObject(), kDefaultLayer);
    SplitEnded();
}

// The mesh moves to the centre while the item's own object keeps its place and only changes scale.
// `mesh` is used before the first wait only; afterwards the object is fetched anew through the
// tested handle.
Routine SplitItemsManager::BreakUp(Handle<ItemData> item, Vec3 at) {
    Object& mesh = item->mr->GetObject();
    item->SettleMesh();
    TweenPosition(mesh, at, kGatherSeconds);
    TweenScale(item->GetObject(), 1, kGatherSeconds);
    co_await Seconds(kGatherSeconds);
    if (!item) co_return;
    AudioManager::instance().PlayOneAudio(GameConfig::splitItemsSFX, {.Pitch = 1.5F});
    AudioManager::instance().Haptic(HapticPreset::LightImpact);
    ShakePosition(item->mr->GetObject(), Vec3(kShakeReach), kShakeSeconds,
                  {.vibrations = kShakeSwingsPerSecond, .randomness = 90, .fadeOut = true});
    const Vec3 scale = item->mr->GetObject().LocalScale();
    TweenScale(item->mr->GetObject(), scale * Vec3(0.8F, 0.9F, 0.9F), kShakeSeconds);
    co_await Seconds(kShakeWait);
    if (!item) co_return;
    // The shake and the slow shrinking are set for 2 seconds but are stopped here after 1.3, so
    // that they do not work against the vanishing.
    KillTweens(item->mr->GetObject());
    TweenScale(item->mr->GetObject(), 0, kVanishSeconds).SetEase(Ease::OutBack);
    co_await Seconds(kVanishWait);
}

// Reached from a finished split, a failed load, a choice with nothing left and `Leave`, so it
// resets everything whatever the stage. The character stays if another item can still be split.
void SplitItemsManager::SplitEnded() {
    blockTouch = false;
    blockScroll = false;
    selectingSplitItem = false;
    Outline(false);
    Dim(false);
    splitUiManager->HintMode(false);
    if (!HasSplittableItem()) clickable3dRef->HideCharacter();
}

void SplitItemsManager::Leave() {
    // The routine is stopped first, so that it cannot resume after the flags are reset.
    _split.Stop();
    _isAskingForVideo = false;
    // Skipped when no split is under way: the boosters share the dim canvas, and `SplitEnded`
    // would fade it out.
    if (blockTouch || selectingSplitItem) SplitEnded();
    clickable3dRef->HideCharacter();
}
