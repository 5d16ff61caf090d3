// An item in the player's hand, from the lift to the drop.

#include "engine/platform/input.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/events/event_center.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "publisher/brelkit.hpp"
#include "puzzle/game/game_config.hpp"
#include "puzzle/input/drop_prompts.hpp"
#include "puzzle/input/input_manager.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "puzzle/level/scene_data.hpp"

#include <cmath>

using namespace engine;

namespace {

/// An item goes back to the shelf when it is pulled this many cells out of the truck or, with the scroll-first
/// controls, by this share of the screen.
constexpr float kPullOutCells = 5;
constexpr float kPullOutShare = 0.1F;
/// The scroll-first controls count a drag's pixels in frames, so where it ends depends on the finger's pace. The
/// hints' hand takes a second from the press to the release.
constexpr float kFramesOfFirstDrag = 60;
/// The scroll's origin trails a finger by about so many frames of its travel.
constexpr float kTrailOfScrollInFrames = 1.3F;
/// Pixels sideways for each pixel up beyond which that count is too fine to foresee.
constexpr float kSteepestSideways = 1.3F;

SceneData& Level() { return *GameplayController::instance().sceneData; }

bool IsScrollFirst() { return PreLoader::abTestsConfig->AddRemoveItem; }

void PlayMoveFeedback() {
    AudioManager::instance().PlayOneAudio(GameConfig::itemMoved);
    AudioManager::instance().Haptic(HapticPreset::LightImpact);
}

// The far wall wins, so an item too large for the truck sticks out at the near side, where the drop refuses it.
float KeepInside(float position, float origin, int cells, int farthestCube) {
    const float limit = origin + static_cast<float>(cells - farthestCube - 1);
    return position > limit ? limit : std::max(position, origin);
}

}  // namespace

bool InputManager::ItemDragStart() {
    if (!CanMove() || !selectedItem) return false;
    startPos = selectedItem->GetObject().Position();
    OnDragBo = true;
    drawOffsetPos.reset();
    if (!IsScrollFirst()) PlayMoveFeedback();
    return true;
}

void InputManager::ItemDragUpdate() {
    if (!CanAct() || touchLastPosition == lastFrameTouchPosition || !selectedItem) return;
    const Vec2 moved = touchLastPosition - touchStartPosition;
    const Int3 offset = Int3(Vec3(moved.x, 0, moved.y)) / kPixelsPerCell;
    if (drawOffsetPos == offset) return;
    drawOffsetPos = offset;

    const Vec3 before = selectedItem->GetObject().Position();
    AudioManager::instance().Haptic(HapticPreset::LightImpact);
    Level().SetShowGridLine(true);
    if (IsScrollFirst()) startPos = before;
    if (std::exchange(OnDragBo, false)) Lift();
    // After the lift, which may turn it.
    selectedItem->SetOutlinable(true);

    const Vec3 target = startPos + Vec3(offset);
    MoveItem(target);
    selectedItem->GlideFrom(before);
    Level().SetDrawGridLine(selectedItem);

    if (IsPulledOut(target.z)) {
        ResetDrop();
        Level().LastInteractedItem = selectedItem;
        const Handle<ItemData> item = std::exchange(selectedItem, nullptr);
        Level()._WithdrawItem(item);
        // The finger is still down, and nothing under it says why the item has gone.
        EventCenter::Broadcast(EGameEvent::Item_BackOnShelf, item);
    } else if (IsScrollFirst()) {
        RestartDragAtItem(offset);
    }
}

void InputManager::Lift() {
    SceneData& level = Level();
    // The scroll-first controls begin the drag anew at every cell.
    if (std::exchange(level.liftedItem, selectedItem) == selectedItem) return;
    if (selectedItem->isCheLi) {
        level.SetSceneBoxType(selectedItem, BoxInfo::kFree);
#ifndef NDEBUG
        level.CheckInvariants();
#endif
        return;
    }
    PlayMoveFeedback();
    level.SetInTheCarItem(selectedItem, true);
    selectedItem->GetObject().SetLocalRotation(kNoRotation);
    selectedItem->GetObject().SetPosition(basePoint);
    startPos = basePoint;
    if (TurnsOnLift(*selectedItem)) selectedItem->Spin(true);
}

bool InputManager::TurnsOnLift(const ItemData& item) const {
    const int depth = item.length + 1;
    return depth > Level().zzzz && depth <= Level().xxxx;
}

std::vector<Int3> InputManager::CellsOnLift(const ItemData& item) const {
    std::vector<Int3> cells = TurnsOnLift(item) ? item.TurnedOffsets() : item.Offsets();
    const int height = Level().sceneBox.DropHeight(cells, 0);
    for (Int3& cell : cells) cell.y += height;
    return cells;
}

void InputManager::MoveItem(Vec3 target) {
    Object& item = selectedItem->GetObject();
    const float x = KeepInside(target.x, basePoint.x, Level().xxxx, selectedItem->width);
    const float z = KeepInside(target.z, basePoint.z, Level().zzzz, selectedItem->length);
    item.SetPosition({x, item.Position().y, z});
    item.SetPosition({x, GetItemY(), z});
}

int InputManager::GetItemY() const {
    const int height = RoundToInt(selectedItem->GetObject().LocalPosition().y);
    return Level().sceneBox.DropHeight(selectedItem->CellsFrom(basePoint + Vec3(0, height, 0)), height);
}

bool InputManager::IsPulledOut(float targetZ) {
    const float depth = targetZ - basePoint.z;
    if (!IsScrollFirst()) return depth < -kPullOutCells;

    if (depth > static_cast<float>(Level().zzzz - selectedItem->length - 1)) {
        ResetDrop();
    } else if (depth < 0 && !std::exchange(trackDrop, true)) {
        dropValue = touchLastPosition.y;
    }
    const float reach = kPullOutShare * kScreenSize.y;
    return trackDrop && (dropValue - touchLastPosition.y > reach || touchLastPosition.y < reach);
}

void InputManager::RestartDragAtItem(Int3 offset) {
    const Vec3 position = selectedItem->GetObject().Position();
    if (position != startPos) PlayMoveFeedback();
    if (std::exchange(prevOffsetPos, offset) == offset) return;
    touchStartPosition = touchLastPosition;
    startPos = position;
    OnDragBo = true;
    drawOffsetPos.reset();
}

void InputManager::ResetDrop() {
    dropValue = 0;
    trackDrop = false;
}

void InputManager::ItemDragRelease() {
    if (!CanAct() || !selectedItem || !selectedItem->isCheLi) return;
    Level().SetDown(std::exchange(selectedItem, nullptr));
    AudioManager::instance().Haptic(HapticPreset::HeavyImpact);
    const bool isShowingAd = Brelkit::IsInterstitialAvailable(true) && TryDropInterstitial();
    if (!isShowingAd) TryDropAppRater();
}

std::optional<Int3> InputManager::LandingOfFirstDrag(const ItemData& item, Vec2 from, Vec2 to) const {
    const SceneData& level = Level();
    if (TurnsOnLift(item)) return std::nullopt;
    const std::optional<Int3> cells =
        IsScrollFirst() ? CellsOfScrollFirstDrag(from, BendOfFirstDrag(from), to) : CellsOfDrag(from, to);
    if (!cells) return std::nullopt;

    // As the drag moves it, from the truck's front corner. Before a first drag the truck holds little more than fixed
    // items, which stand on the floor, so the way there seldom changes where it settles.
    const Int3 corner(
        RoundToInt(KeepInside(basePoint.x + cells->x, basePoint.x, level.xxxx, item.width) - basePoint.x), 0,
        RoundToInt(KeepInside(basePoint.z + cells->z, basePoint.z, level.zzzz, item.length) - basePoint.z));
    std::vector<Int3> onFloor = item.Offsets();
    for (Int3& cell : onFloor) cell += corner;
    return Int3(corner.x, level.sceneBox.DropHeight(onFloor, 0), corner.z);
}

std::optional<Int3> InputManager::CellsOfDrag(Vec2 from, Vec2 to) const {
    const Vec2 travel = to - from;
    const Vec2 length = glm::abs(travel);
    const bool sidewaysDrags = PreLoader::abTestsConfig->BetterControls && from.y / kScreenSize.y > kShelfShare;
    // Otherwise a sideways move that comes first makes it a scroll.
    const bool risesFirst =
        length.y >= minVertDistForDragItem && length.x * minVertDistForDragItem < minHorDistForHorScroll * length.y;
    const bool drags = risesFirst || (sidewaysDrags && length.x >= minHorDistForHorScroll);
    if (!drags) return std::nullopt;
    return Int3(Vec3(travel.x, 0, travel.y)) / kPixelsPerCell;
}

Vec2 InputManager::BendOfFirstDrag(Vec2 from) const {
    if (!IsScrollFirst()) return from;
    // It scrolls until the finger leaves the shelf or has risen far enough, and then drags from there.
    const float shelfTop = kShelfShare * kScreenSize.y;
    return {from.x, from.y > shelfTop ? from.y : std::min(from.y + kRiseShareForDrag * kScreenSize.y, shelfTop)};
}

std::optional<Int3> InputManager::CellsOfScrollFirstDrag(Vec2 from, Vec2 lifted, Vec2 to) {
    // Frame by frame: each cell begins the count of pixels afresh on both axes, and the frame after once more. On a
    // way much more sideways than up, the cells into the truck then hang on single frames.
    const Vec2 way = to - lifted;
    if (way.y * kSteepestSideways <= std::abs(way.x)) return std::nullopt;
    const float pace = (glm::distance(from, lifted) + glm::length(way)) / kFramesOfFirstDrag;
    const int frames = std::max(1, RoundToInt(glm::length(way) / pace));
    Int3 cells(0);
    // The scroll's origin trails the finger when the item is lifted, and the drag counts that too.
    Vec2 counted(0, kTrailOfScrollInFrames * pace);
    for (int frame = 1; frame <= frames; ++frame) {
        counted += way / static_cast<float>(frames);
        const Int3 offset = Int3(Vec3(counted.x, 0, counted.y)) / kPixelsPerCell;
        if (offset == Int3(0)) continue;
        cells += offset;
        counted = Vec2(0);
        ++frame;
    }
    return cells;
}
