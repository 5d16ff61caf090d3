/*
 * Builds a scrolling map of stages around the player's level, plays the arrival at the current one
 * and opens the gift if one is due. InitSagaMap reads the level first, since the stages, the
 * scrolling and the gift check all depend on it. The trail that fills on the stage just passed
 * ends in CheckForGift, which gives the page buttons back. Two stored preferences link visits: one
 * asks for the celebration of a win, the other keeps a gift from being opened twice. ClearSagaMap
 * hides the old stages at once and destroys them over several frames.
 */
#include "screens/saga/new_saga_map.hpp"

#include "engine/platform/stores.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout/grid_layout.hpp"
#include "engine/ui/scroll/scroll_view.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/save/progress.hpp"
#include "frameworks/screens/ui_frame.hpp"
#include "publisher/brelkit_behaviour.hpp"
#include "publisher/shop/shop.hpp"
#include "puzzle/game/game_data.hpp"
#include "screens/gifts/gift_manager.hpp"
#include "screens/home/golden_item_manager.hpp"
#include "screens/home/passive_income_manager.hpp"
#include "screens/menu/effects_panel.hpp"
#include "screens/saga/levels_difficulty.hpp"
#include "screens/saga/saga_stage.hpp"
#include "screens/saga/saga_truck.hpp"
#include "screens/shell/level_manager.hpp"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kGameWon = "GameWon";
/// 1 from the opening of a gift until the player is on a stage without one.
constexpr const char* kGotGift = "GotGift";

// With the current stage this makes 46: at level 50 the map runs from 44 to 89.
constexpr int kStagesBehind = 6;
constexpr int kStagesAhead = 39;
constexpr int kStagesPerGift = 10;
/// From here on the marks repeat by themselves, whatever the lists say.
constexpr int kFirstPatternStage = 102;
constexpr int kPatternLength = 20;

/// The arrival at the current stage, in seconds.
constexpr float kTrailDelay = 1;
constexpr float kTrailSeconds = 1.4F;
constexpr float kCurrentLookDelay = 1.4F;
constexpr float kCelebrationDelay = 1.6F;
constexpr float kSettleDelay = 2;
constexpr float kSettleSeconds = 1;
/// Where the current stage is at first and in the end, from the top of the view.
constexpr float kArrivalY = -601;
constexpr float kRestY = -901;

/// Up to this level the first stage is in sight, and needs room above the play button.
constexpr int kLastPaddedLevel = 5;
constexpr float kBottomPadding = 400;
constexpr int kFirstScrolledLevel = 4;

constexpr float kPackageDelay = 0.5F;
constexpr float kPackageSize = 250;

bool HasGift(int stage) { return stage % kStagesPerGift == 0; }

bool IsGiftDue(int stage) { return HasGift(stage) && Service<Preferences>().GetInt(kGotGift) == 0; }

// Stages 10 and 20 have gifts 1 and 2 to themselves; later ones, such as 30, share gift 0.
int GiftIndexOf(int stage) { return stage == 10 || stage == 20 ? stage / kStagesPerGift : 0; }

}  // namespace

DESCRIBE(NewSagaMap) {
    INJECTED(_LevelManager, _giftManager, _uiFrame);
    FIELDS(scrollView, scrollContent, scrollItemTemplate, truckTemplate, pageButtons, FirstTryPop, parcelIcon);
    STATE(levelNumber, currentStage);
}

// A level on both lists counts as hard.
LevelDifficultyTypes NewSagaMap::GetLevelType(int stage) {
    const Handle<LevelsDifficulty> lists = LevelsDifficulty::Instance();
    if (lists->IsHard(stage)) return LevelDifficultyTypes::Hard;
    return lists->IsSuperHard(stage) ? LevelDifficultyTypes::SuperHard : LevelDifficultyTypes::Normal;
}

bool NewSagaMap::CheckForGoldenFurnitureLevel() const { return GoldenItemManager::IsGoldenLevel(levelNumber); }

void NewSagaMap::InitSagaMap() {
    pinPopUp = {};
    Log::Info("{}", GameData::instance().levelId);
    levelNumber = Progress::Level();
    _LevelManager->SetCurrentLevelDifficultyType(GetLevelType(levelNumber));
    if (PreLoader::abTestsConfig->HouseBuildMeta) {
        _LevelManager->SetGoldenItemFlag(CheckForGoldenFurnitureLevel());
        if (_LevelManager->gotGoldenItem) Invoke(&NewSagaMap::FlyPackage, kPackageDelay);
    }

    // Only drops the handles; destroying the old objects is left to ClearSagaMap.
    Stages.clear();
    for (int offset = -kStagesBehind; offset <= kStagesAhead; ++offset) CreateStage(levelNumber + offset);
    // Cleared only after the loop, because ShowAsCurrent reads it to decide on the confetti. Left
    // at 1, it would repeat the celebration on the next visit.
    Service<Preferences>().SetInt(kGameWon, 0);
    // The check at the end of the trail does this too, but a player who always presses play at once never gets there.
    if (!HasGift(levelNumber)) Service<Preferences>().SetInt(kGotGift, 0);
    // While a gift is due the buttons stay locked until the check at the end of the trail.
    pageButtons->interactable = !IsGiftDue(levelNumber);
    ScrollToCurrentStage();
}

void NewSagaMap::CreateStage(int number) {
    const Handle<SagaStage> stage = Instantiate(scrollItemTemplate, scrollContent);
    // The number has to be set before the art, which is chosen by it.
    stage->SetNumber(number);
    AddHardArtToStage(*stage);
    // Stages from 0 down are created but hidden. They still go through ShowAsPassed, so at level 1
    // the trail that leads to the gift check belongs to stage 0.
    if (number <= 0) stage->GetObject().SetActive(false);
    if (number < levelNumber) {
        ShowAsPassed(*stage);
    } else if (number == levelNumber) {
        ShowAsCurrent(*stage);
    } else {
        stage->gift->SetActive(HasGift(number));
    }
    Stages.push_back(stage);
}

void NewSagaMap::AddHardArtToStage(SagaStage& stage) {
    const Handle<LevelsDifficulty> lists = LevelsDifficulty::Instance();
    const int number = stage.StageNumber;
    // Below stage 102 the step is 0, which matches none of the marks. Stage 105 gives step 5 and
    // is marked hard; stage 113 gives step 13 and is marked super-hard.
    const int step = number >= kFirstPatternStage ? number % kPatternLength : 0;
    stage.hard->SetActive(lists->IsHard(number) || step == 5 || step == 8 || step == 17 || step == 19);
    stage.superHard->SetActive(lists->IsSuperHard(number) || step == 2 || step == 13);
}

void NewSagaMap::ShowAsPassed(SagaStage& stage) {
    stage.next->SetActive(false);
    stage.passed->SetActive(true);
    // Only the stage right before the current one fills slowly. At level 12 that is stage 11,
    // while 6 to 10 are full from the start.
    if (stage.StageNumber < levelNumber - 1) {
        stage.loading->fillAmount = 1;
        return;
    }
    TweenFill(*stage.loading, 1, kTrailSeconds).SetDelay(kTrailDelay).OnComplete({this, [this] {
                                                                                      CheckForGift(levelNumber);
                                                                                  }});
}

void NewSagaMap::ShowAsCurrent(SagaStage& stage) {
    currentStage = &stage;
    // Each switch belongs to the object it changes and runs on unscaled time, so a changed time
    // scale does not delay it.
    const auto switchLater = [](Handle<Object> look, bool active, float delay) {
        Sequence(*look).InsertCallback(delay, {look.Get(), [look, active] { look->SetActive(active); }}).SetUnscaled();
    };
    switchLater(stage.current, true, kCurrentLookDelay);
    switchLater(stage.next, false, kCelebrationDelay);
    if (Service<Preferences>().GetInt(kGameWon) == 1) switchLater(stage.confi, true, kCelebrationDelay);

    const Handle<SagaTruck> truck = Instantiate(truckTemplate, &stage.GetObject());
    truck->GetObject().SetAsFirstSibling();
    // The same delay and duration as the trail's fill keep the truck in step with it.
    truck->DriveTo(levelNumber, kTrailDelay, kTrailSeconds);
}

void NewSagaMap::ScrollToCurrentStage() {
    KillTweens(*scrollContent);
    if (levelNumber <= kLastPaddedLevel) scrollContent->Get<GridLayout>()->padding.w = kBottomPadding;
    // Levels 1 to 3 stay at scroll position 0 and skip the arrival. Levels 4 and 5 have both the
    // padding and the scroll.
    if (levelNumber < kFirstScrolledLevel) {
        scrollView->SetVerticalPosition(0);
        return;
    }
    // This also lays the stages out, so that their places are known.
    scrollView->SetVerticalPosition(1);
    Vec3 position = scrollContent->LocalPosition();
    // Moves the content so that its own position and the stage's add up to the arrival height: a
    // stage at -2000 puts the content at 1399. ScrollTo does the same sum with the resting height
    // and ends at 1099.
    position.y = kArrivalY - currentStage->GetObject().LocalPosition().y;
    scrollContent->SetLocalPosition(position);
    ScrollTo(*currentStage, kSettleSeconds).SetDelay(kSettleDelay);
}

Tween NewSagaMap::ScrollTo(const SagaStage& stage, float seconds) {
    return TweenLocalPosition(*scrollContent, Axis::Y, kRestY - stage.GetObject().LocalPosition().y, seconds);
}

void NewSagaMap::SagaMapAnimation(int targetStage, float delay, float climbSeconds, float descentSeconds) {
    KillTweens(*scrollContent);
    const auto target = std::ranges::find_if(
        Stages, [&](const Handle<SagaStage>& stage) { return stage && stage->StageNumber == targetStage; });
    // A stage outside the created range leaves the map where it is, with its running tweens
    // already stopped.
    if (target == Stages.end()) return;
    ScrollTo(**target, climbSeconds);
    // Both tweens move the same axis, so the way back waits for the climb and the pause: with a
    // climb of 1 second and a delay of 0.5 it starts at 1.5.
    ScrollTo(*currentStage, descentSeconds).SetEase(Ease::OutSine).SetDelay(delay + climbSeconds);
}

void NewSagaMap::OnUpdate() {
    // The map never pulls against the player's finger.
    if (scrollView->IsDragging()) KillTweens(*scrollContent);
}

void NewSagaMap::ClearSagaMap() { StartRoutine(ClearSagaMapRoutine()); }

Routine NewSagaMap::ClearSagaMapRoutine() {
    // Works on a copy of the list, so stages that InitSagaMap creates while this routine is still
    // running are not destroyed with the old ones.
    const std::vector<Handle<Object>> oldStages = scrollContent->Children();
    for (const Handle<Object>& stage : oldStages) {
        stage->SetActive(false);
        // Stops a trail that is still filling, as its completion would start a gift check for a
        // map that is being cleared.
        KillTweens(*stage->Get<SagaStage>()->loading);
    }
    for (const Handle<Object>& stage : oldStages) {
        // One stage goes per frame, which spreads the cost. A stage may have been destroyed during
        // the wait, hence the test.
        if (stage) stage->Destroy();
        co_await NextFrame();
    }
}

void NewSagaMap::CheckForGift(int stage) {
    const RoutineHandle check = Brelkit::Core::BrelkitBehaviour::InvokeRoutine(CheckForGiftRoutine(this, stage));
    // If the routine could not be started, nothing else would unlock the buttons.
    if (!check) pageButtons->interactable = true;
}

Routine NewSagaMap::CheckForGiftRoutine(Handle<NewSagaMap> map, int stage) {
    co_await NextFrame();
    // Also ends when the map is gone, so the routine does not go on waiting for the shop on behalf
    // of a closed menu.
    co_await Until([map] { return !map || !Zarnik::Shop::Shop::ShopIsShowing(); });
    // This routine outlives the menu. The gift is then still due at the next visit.
    if (!map) co_return;
    // Taken only with its rewards: a quit before the parcel is opened keeps it due.
    if (IsGiftDue(stage)) {
        map->_giftManager->OpenGift(GiftIndexOf(stage), [] { Service<Preferences>().SetInt(kGotGift, 1); });
    } else if (!HasGift(stage)) {
        Service<Preferences>().SetInt(kGotGift, 0);
    }
    map->pageButtons->interactable = true;
}

void NewSagaMap::FlyPackage() {
    const auto effects = _uiFrame->GetScreen<Game::EffectsPanel>();
    const Handle<PassiveIncomeManager> rent = PassiveIncomeManager::sharedInstance();
    // Without the rent object the parcel has nowhere to fly to.
    if (!rent) return;
    effects->ChangeElementsSprite(parcelIcon);
    effects->DoMovingElementsAnimation(1, Vec2(GetObject().Position()), &rent->GetObject(), nullptr, 1, nullptr,
                                       kPackageSize);
}

void NewSagaMap::StopPinPopUp() {
    pinPopUp.Kill();
    if (FirstTryPop) FirstTryPop->Destroy();
    // With the handle cleared, a repeated call finds nothing left to destroy.
    FirstTryPop = nullptr;
}
