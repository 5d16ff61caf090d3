/*
 * Turns the pointer into taps, item drags and scrolls of the shelf. `Step` samples the pointer and
 * runs a state machine: a press picks an item, movement decides between lifting and scrolling, and
 * release taps, drops the item or lets the shelf coast. With the `AddRemoveItem` flag, a held
 * press becomes a scroll at once, and a drag only after the pointer has risen.
 * `touchStartPosition` trails the pointer during a scroll, while `tapStartPos` keeps the place of
 * the press.
 */
#include "puzzle/input/input_manager.hpp"

#include "engine/platform/input.hpp"
#include "engine/ui/pointer_events.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/camera/camera_manager.hpp"
#include "foundation/clock/tick.hpp"
#include "foundation/events/event_center.hpp"
#include "foundation/save/save_keys.hpp"
#include "puzzle/boosters/boosters_logic.hpp"
#include "puzzle/boosters/in_game_boosters_ui_manager.hpp"
#include "puzzle/game/game_controller.hpp"
#include "puzzle/game/game_data.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "puzzle/level/scene_data.hpp"
#include "puzzle/splitting/clickable_split.hpp"
#include "puzzle/splitting/split_items_manager.hpp"
#include "puzzle/splitting/splittable_item.hpp"
#include "puzzle/truck/floor_lights.hpp"

using namespace engine;

namespace {

constexpr float kPickDistance = 10000;
constexpr float kFullShelfItems = 25;
constexpr float kCoastEndPixels = 2;
/// In cells. Each of a frame's two steps does half.
constexpr float kScrollPerWheelNotch = 1.5F;

const ABTestsConfig& Flags() { return *PreLoader::abTestsConfig; }

float SquaredDistance(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b); }

// Either manager may be absent, and then counts as not busy. Without the meta flow neither is
// asked.
bool AreBoostersBusy() {
    if (!Flags().GameMeta) return false;
    const auto bar = InGameBoostersUIManager::sharedInstance();
    const auto effects = BoostersLogic::sharedInstance();
    return (bar && bar->inUse) || (effects && effects->isAutoFitting);
}

// The caller names the flag by a pointer to member. Without the splitting feature or its manager,
// every flag reads as false.
bool IsSplitFlagSet(bool SplitItemsManager::* flag) {
    const auto splitting = Flags().SplittableItems ? SplitItemsManager::Instance() : nullptr;
    return splitting && (*splitting).*flag;
}

}  // namespace

DESCRIBE(InputManager) { STATE(_inputState, m_IsCanHandleInput, selectedItem, basePoint); }

// The game's screen has one size at every quality level, so the thresholds never need working out again.
void InputManager::Init() {
    CalculateMinMaxTouchDist();
    OnHandleInput(false);
    Tick::AddUpdate({this, &InputManager::Step});
    // Every time, because the HUD takes all listeners with it when the scene goes.
    EventCenter::AddListener(EGameEvent::Input_IsCanHandleInput, this, &InputManager::OnHandleInput);
}

void InputManager::Clear() { Tick::RemoveUpdate({this, &InputManager::Step}); }

void InputManager::OnHandleInput(bool bo) {
    m_IsCanHandleInput = bo;
    if (bo) return;
    selectedItem = nullptr;
    tapItem = nullptr;
    // A shelf that was coasting must not pass its speed on to the next level's.
    _inputState = InputState::Idle;
}

void InputManager::CalculateMinMaxTouchDist() {
    // An area in square pixels, to compare with a squared distance. With a fraction of 0.02 on a
    // screen of 1000 by 2000 it is 0.02 * 40 * 1000 = 800, so a tap may stray about 28 pixels.
    maxSqDistForTap = maxScreenFractionForTap * (maxScreenFractionForTap * kScreenSize.y) * kScreenSize.x;
    minVertDistForDragItem = minScreenVerticalFractionForDragItem * kScreenSize.y;
    minHorDistForHorScroll = minScreenHorizontalFractionForHorizontalScroll * kScreenSize.x;
    maxVertDistForHorScroll = maxScreenVerticalFractionForHorizontalScroll * kScreenSize.y;
}

void InputManager::Step() {
    // Returns before the pointer is sampled, so the state and the last position stand still until
    // the boosters are done.
    if (AreBoostersBusy()) return;
    const Input& input = Service<Input>();
    // Kept from the step before, so that a scroll can notice a reversal. The pointer is not
    // sampled after release, so a tap is judged by the last held position.
    lastFrameTouchPosition = touchLastPosition;
    if (input.Held()) touchLastPosition = input.Pointer();

    switch (_inputState) {
        case InputState::Idle:
            if (input.Held()) {
                BeginTouch();
            } else {
                ScrollByWheel();
            }
            break;
        case InputState::TouchStarted:
            if (input.Held()) {
                DecideDragOrScroll();
            } else {
                _inputState = InputState::Idle;
                if (IsTap(touchStartPosition)) OnSimpleTap();
            }
            break;
        case InputState::DraggingItem:
            if (input.Held()) {
                ItemDragUpdate();
            } else {
                _inputState = InputState::Idle;
                ItemDragRelease();
            }
            break;
        case InputState::DraggingBottomScroll:
            BottomScrollDragUpdate();
            if (input.Held()) {
                ContinueScroll();
            } else {
                EndScroll();
            }
            break;
        case InputState::DraggingBottomScrollStopping:
            if (input.Held()) {
                // A press ends the coast at once and counts as a new touch. Idle is set first,
                // because `BeginTouch` returns early when the press began on the UI.
                _inputState = InputState::Idle;
                BeginTouch();
            } else {
                BottomScrollDragUpdate();
                // The start point closes in on the last pointer position with each step, and the
                // coast ends when less than 2 pixels remain.
                if (glm::distance(touchLastPosition, touchStartPosition) < kCoastEndPixels)
                    _inputState = InputState::Idle;
            }
            break;
    }
    ForeshowLift();
}

// Dragging is relative, and the item appears at the truck's front corner, not under the finger: the floor shows
// that from the press, until the lift puts the item there and its own lights take over.
void InputManager::ForeshowLift() {
    const bool isPressing =
        Service<Input>().Held() && (_inputState == InputState::TouchStarted ||
                                    (Flags().AddRemoveItem && _inputState == InputState::DraggingBottomScroll));
    const bool isLiftable = isPressing && CanAct() && selectedItem && !selectedItem->isCheLi &&
                            !IsSplitFlagSet(&SplitItemsManager::selectingSplitItem);
    const Handle<ItemData> item = isLiftable ? selectedItem : nullptr;
    // Only a change of item touches the lights, so a steady press does not set them again at each
    // step.
    if (item == foreshown) return;
    foreshown = item;
    const Handle<SceneData> level = GameplayController::instance().sceneData;
    if (!level) return;
    if (item) {
        level->floorLights->Show(CellsOnLift(*item), true);
    } else if (_inputState != InputState::DraggingItem) {
        level->floorLights->Hide();
    }
}

void InputManager::BeginTouch() {
    // The state stays `Idle` here, so the question is asked again at each held step of such a
    // press.
    if (Service<PointerEvents>().PressStartedOnUi()) return;
    touchStartPosition = touchLastPosition;
    tapStartPos = touchLastPosition;
    trackDrop = false;
    _inputState = InputState::TouchStarted;
    // The scroll-first controls keep the item when the pick misses, for the rest of one touch. Kept from the touch
    // before, a tap on the road would turn the item tapped last.
    selectedItem = nullptr;
    tapItem = nullptr;
    FindTouchStartObject();
    // `ContinueScroll` compares later picks with this one to notice that another item has come
    // under the touch.
    if (selectedItem) tapItem = selectedItem;

    // Here and not in the pick, which the scroll-first controls repeat at every step of one touch.
    const Handle<Object> hit = ObjectAt(touchStartPosition);
    if (hit && hit->tag == "Clickable" && !IsSplitFlagSet(&SplitItemsManager::blockTouch)) {
        if (const Handle<ClickableSplit> character = hit->Get<ClickableSplit>()) character->OnClick();
    }
}

void InputManager::DecideDragOrScroll() {
    if (Flags().AddRemoveItem) {
        // Starts the scroll with no lag, so the first update moves nothing. Whether the touch was
        // a tap is settled in `EndScroll`.
        touchStartPosition = touchLastPosition;
        _inputState = InputState::DraggingBottomScroll;
        BottomScrollDragUpdate();
        return;
    }
    if (IsSplitFlagSet(&SplitItemsManager::blockScroll)) return;

    const Vec2 moved = glm::abs(touchLastPosition - touchStartPosition);
    const bool isSideways = moved.x >= minHorDistForHorScroll;
    const bool sidewaysDrags = Flags().BetterControls && touchStartPosition.y / kScreenSize.y > kShelfShare;
    // Lifting is tried before scrolling. Say a lift needs 40 pixels vertically and a scroll 30
    // sideways: a move of (35, 10) begun on the shelf scrolls if 10 is within
    // `maxVertDistForHorScroll`, but begun above the shelf under `BetterControls` it tries to
    // lift.
    if (moved.y >= minVertDistForDragItem || (isSideways && sidewaysDrags)) {
        if (IsSplitFlagSet(&SplitItemsManager::selectingSplitItem)) return;
        // A refused lift falls through, so the same movement may still become a scroll, or the
        // touch may yet end as a tap.
        if (ItemDragStart()) {
            _inputState = InputState::DraggingItem;
            ItemDragUpdate();
            return;
        }
    }
    if (isSideways && !sidewaysDrags && moved.y <= maxVertDistForHorScroll) {
        _inputState = InputState::DraggingBottomScroll;
        BottomScrollDragUpdate();
    }
}

void InputManager::ContinueScroll() {
    if (!Flags().AddRemoveItem) return;
    // A pick that differs from the item first pressed lasts one step and is dropped at the next.
    if (tapItem == selectedItem) {
        FindTouchStartObject();
    } else {
        selectedItem = nullptr;
    }
    // Either the pointer is above the shelf's share of the screen, or it has climbed far enough
    // since the press. The climb is measured from `tapStartPos`, because the other start point has
    // been trailing along.
    const bool hasRisen = touchLastPosition.y > kShelfShare * kScreenSize.y ||
                          touchLastPosition.y - tapStartPos.y >= kRiseShareForDrag * kScreenSize.y;
    if (!hasRisen || IsSplitFlagSet(&SplitItemsManager::selectingSplitItem) || !ItemDragStart()) return;
    _inputState = InputState::DraggingItem;
    ItemDragUpdate();
    BottomScrollDragUpdate();
}

void InputManager::EndScroll() {
    _inputState = Flags().AddRemoveItem ? InputState::Idle : InputState::DraggingBottomScrollStopping;
    if (Flags().AddRemoveItem && IsTap(tapStartPos)) OnSimpleTap();
}

Handle<Object> InputManager::ObjectAt(Vec2 point) {
    const auto hit = Raycast(CameraManager::instance().ScreenPointToRay(point), kPickDistance, 1U << kDefaultLayer);
    return hit ? hit->object : nullptr;
}

void InputManager::FindTouchStartObject() {
    const Handle<SceneData> level = GameplayController::instance().sceneData;
    const Handle<Object> hit = level ? ObjectAt(touchStartPosition) : nullptr;
    if (!hit) return;
    // The level that drives away has items too.
    const Handle<ItemData> item = hit->IsUnder(level->GetObject()) ? hit->Get<ItemData>() : nullptr;
    // A hit on something that is no item of this level clears the selection, except under
    // `AddRemoveItem`. A ray that hits nothing has returned above and changes nothing.
    if (item || !Flags().AddRemoveItem) selectedItem = item;
    if (selectedItem) level->LastInteractedItem = selectedItem;
}

void InputManager::OnSimpleTap() {
    // `CanMove` comes first and may itself start play, so a tap that picked no item can still
    // begin the level.
    if (!CanMove() || !selectedItem || selectedItem->isCheLi) return;
    if (IsSplitFlagSet(&SplitItemsManager::selectingSplitItem)) {
        if (!selectedItem->GetObject().Get<SplittableItem>()) return;
        SplitItemsManager::Instance()->targetItemSplit = selectedItem;
        SplitItemsManager::Instance()->RequestSplitItem();
        return;
    }
    selectedItem->Spin(true);
    GameData& data = GameData::instance();
    ++data.nbItemRotations;
    // Without the rotate button, turning is ticked off only once dragging has been learned.
    if (!data.tutorial_ItemClickOn && (Flags().RotateButton || data.tutorial_Itemdrag)) {
        GameData::CompleteTutorial(EDATA::tutorial_ItemClickOn);
    }
}

void InputManager::BottomScrollDragUpdate() {
    if (!CanAct()) return;
    const auto lagOf = [this](Vec2 point) { return point.x - touchStartPosition.x; };
    // A negative product means that the pointer has crossed the trailing point. With that point at
    // 100 and a move from 110 to 95, it is 10 * -5. The trail then jumps to 110, so the whole way
    // back counts: a lag of -15, not -5.
    const bool hasReversed = lagOf(touchLastPosition) * lagOf(lastFrameTouchPosition) < 0;
    if (hasReversed) touchStartPosition = lastFrameTouchPosition;

    SceneData& level = *GameplayController::instance().sceneData;
    // Sets where the divisor lies between the two drag ratios: 10 items give 0.4, and 25 or more
    // give 1.
    const float fullness = Clamp01(static_cast<float>(level.itemRoot->ChildCount()) / kFullShelfItems);
    level.SetPropBarDraw(-lagOf(touchLastPosition) / Lerp(BottomMenuDragRatioMin, BottomMenuDragRatioMax, fullness));

    const bool isHeld = _inputState == InputState::DraggingBottomScroll;
    const float friction = isHeld ? bottomScrollDragFriction : bottomScrollDragStoppingFriction;
    // Closes part of the gap: at a friction of 0.25, a lag of 80 becomes 60. What is left at
    // release is what drives the coast.
    touchStartPosition = Lerp(touchStartPosition, touchLastPosition, friction);
}

void InputManager::ScrollByWheel() const {
    const Vec2 wheel = Service<Input>().Wheel();
    if (wheel == Vec2(0) || !CanAct() || Service<PointerEvents>().IsOverUi()) return;
    SceneData& level = *GameplayController::instance().sceneData;
    // A shelf with no travel has nothing to scroll, and would make the division below one by zero.
    if (level.ShelfTravel() <= 0 || IsSplitFlagSet(&SplitItemsManager::blockScroll)) return;
    // One notch gives 1.5 / 2 = 0.75 cells in a step; over a travel of 15 that is 0.05.
    level.SetPropBarDraw((wheel.x - wheel.y) * kScrollPerWheelNotch / 2 / level.ShelfTravel());
}

bool InputManager::IsTap(Vec2 from) const { return SquaredDistance(touchLastPosition, from) <= maxSqDistForTap; }

// Callers dereference `sceneData` without a test of their own once this has returned true.
bool InputManager::CanAct() const {
    return m_IsCanHandleInput && CameraManager::instance().IsMainCameraExist() &&
           GameplayController::instance().sceneData;
}

// More than a question: in `StartView` it asks for `Gameplay`, and returns false if the offline
// guard refuses. `CanAct` is tested first, so play never starts while input is shut off.
bool InputManager::CanMove() const {
    using enum GameController::GameState;
    GameController& game = GameController::instance();
    return CanAct() && (game.state() == Gameplay || (game.state() == StartView && game.SetState(Gameplay)));
}
