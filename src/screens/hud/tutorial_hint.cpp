#include "screens/hud/tutorial_hint.hpp"

#include "engine/core/clock.hpp"
#include "engine/platform/input.hpp"
#include "engine/render/model_renderer.hpp"
#include "engine/ui/canvas_group.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/camera/camera_manager.hpp"
#include "puzzle/boosters/boosters_logic.hpp"
#include "puzzle/boosters/in_game_boosters_ui_manager.hpp"
#include "puzzle/input/input_manager.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "puzzle/level/scene_data.hpp"
#include "puzzle/splitting/split_items_manager.hpp"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.2F;
/// An item whose middle is nearer than this to a side of the screen is half out of view.
constexpr float kSideMargin = 90;

Vec2 OnScreen(Vec3 worldPoint) { return {CameraManager::instance().MainCamera->WorldToScreenPoint(worldPoint)}; }

/// Between a caption and the tops of the items under it.
constexpr float kCaptionGap = 12;

/// The highest point on the screen of the shelf's items that stand between those two sides of it, or nothing.
std::optional<float> TopOfShelf(const SceneData& level, float left, float right) {
    std::optional<float> top;
    for (const Handle<Object>& child : level.itemRoot->Children()) {
        const Handle<ItemData> item = child->Get<ItemData>();
        if (!item || !item->mr) continue;
        const Bounds bounds = item->mr->WorldBounds();
        for (const float x : {bounds.min.x, bounds.max.x}) {
            for (const float z : {bounds.min.z, bounds.max.z}) {
                const Vec2 corner = OnScreen({x, bounds.max.y, z});
                if (corner.x >= left && corner.x <= right) top = std::max(top.value_or(corner.y), corner.y);
            }
        }
    }
    return top;
}

/// A booster's card, hint or panel, a booster at work or the split: the pointer is wanted for something else, and
/// a second hand would only confuse.
bool IsPointerWantedElsewhere() {
    const auto bar = InGameBoostersUIManager::sharedInstance();
    const auto effects = BoostersLogic::sharedInstance();
    const auto splitting = PreLoader::abTestsConfig->SplittableItems ? SplitItemsManager::Instance() : nullptr;
    return (bar && bar->inUse) || (effects && (effects->isAutoFitting || effects->isCrunching)) ||
           (splitting && splitting->blockTouch);
}

/// A newcomer whose way is this much shorter or longer than the hand's still gets there.
constexpr float kMisjudgement = 0.15F;
/// Or this many pixels beside its end, where the way is only as long as the drag needs.
constexpr float kReleaseSlack = 15;
constexpr std::array kStretches{1.0F, 1.15F, 1.3F, 1.45F};
/// A drag begins once the finger has risen 40 pixels, so the row by the doors takes a rise short of 50; the
/// scroll-first controls count some of the rise before the item is lifted too.
constexpr std::array kFirstRowRises{45.0F, 35.0F, 25.0F};
constexpr float kFirstRowSlack = 4;

/// The cells for a first item, from the cab towards the doors and, in each row, the sides first: there the truck's
/// walls stop an item that is dragged a little too far.
std::vector<Int3> CellsToAimAt(const SceneData& level, const ItemData& item) {
    const int across = level.xxxx - item.width - 1;
    std::vector<int> columns{0};
    if (across > 0) columns.push_back(across);
    for (int x = 1; x < across; ++x) columns.push_back(x);
    std::vector<Int3> cells;
    for (int z = level.zzzz - item.length - 1; z >= 0; --z) {
        for (const int x : columns) cells.emplace_back(x, 0, z);
    }
    return cells;
}

}  // namespace

DESCRIBE(TutorialHint) {
    FIELDS(lesson, followsItem, group, caption, captionPoint, captionClearance, captionHighPoint, buttonRow, hand,
           progress, trail);
}

void TutorialHint::OnEnable() { group->alpha = 0; }

void TutorialHint::OnLateUpdate() {
    const Handle<SceneData> level = GameplayController::instance().sceneData;
    const bool isWanted = level && InputManager::instance().GetHandleInput() && !level->liftedItem &&
                          !IsPointerWantedElsewhere() && Aim(*level);
    const float step = Service<Clock>().Delta() / kFadeSeconds;
    group->alpha = Clamp01(group->alpha + (isWanted ? step : -step));
    caption->SetPosition({captionPoint.x, CaptionHeight(level.Get()), 0});
}

Rect TutorialHint::CaptionRect() const {
    const Vec2 at(captionPoint.x, CaptionHeight(GameplayController::instance().sceneData.Get()));
    const Rect rect = caption->LocalRect();
    return {at + rect.min, at + rect.max};
}

float TutorialHint::CaptionHeight(const SceneData* level) const {
    const float press = GetObject().Position().y;
    float height = std::max(captionPoint.y, press + captionClearance);
    // Nor over the tops of the items, which a newcomer has to see to choose one.
    const Rect rect = caption->LocalRect();
    if (const std::optional<float> top =
            level ? TopOfShelf(*level, captionPoint.x + rect.min.x, captionPoint.x + rect.max.x) : std::nullopt) {
        height = std::max(height, *top + kCaptionGap - rect.min.y);
    }
    // Tall items may leave no room below the ring, and the buttons over the shelf want their row: then it goes up
    // under the level's bar, unless the ring is there.
    const auto hidesRing = [&](float y) {
        if (!trail || trail->ChildCount() == 0) return false;
        const Object& ring = *trail->Child(trail->ChildCount() - 1);
        const Rect ringRect{Vec2(ring.Position()) + ring.LocalRect().min, Vec2(ring.Position()) + ring.LocalRect().max};
        const Vec2 at(captionPoint.x, y);
        return !Rect{at + rect.min, at + rect.max}.Intersection(ringRect).IsEmpty();
    };
    const bool isAmongButtons = height + rect.max.y > buttonRow.x && height + rect.min.y < buttonRow.y;
    if ((isAmongButtons || hidesRing(height)) && !hidesRing(captionHighPoint.y)) {
        height = captionHighPoint.y;
    } else if (isAmongButtons) {
        height = buttonRow.y - rect.min.y;
    }
    return height;
}

bool TutorialHint::Aim(const SceneData& level) {
    if (lesson == Lesson::Scroll) return level.ShelfTravel() > 0;
    if (lesson == Lesson::Turn) {
        const std::optional<Vec2> item = FindItemPoint(level);
        if (item && followsItem) GetObject().SetPosition({*item, 0});
        return item.has_value();
    }
    // The first item in view whose hand lets go over the ring, else the first that can be aimed at all.
    std::optional<std::pair<Vec2, DragAim>> chosen;
    for (const Handle<Object>& child : level.itemRoot->Children()) {
        const Handle<ItemData> item = child->Get<ItemData>();
        const Vec2 press = OnScreen(child->ToWorld(item->bc->center));
        if (press.x < kSideMargin || press.x > Vec2(kScreenSize).x - kSideMargin) continue;
        const std::optional<DragAim> aim = AimDrag(level, item, press);
        if (!aim || (chosen && !aim->IsOverRing())) continue;
        chosen.emplace(press, *aim);
        if (aim->IsOverRing()) break;
    }
    if (!chosen) return false;
    if (followsItem) GetObject().SetPosition({chosen->first, 0});
    LeadTo(chosen->second);
    return true;
}

std::optional<TutorialHint::DragAim> TutorialHint::AimDrag(const SceneData& level, Handle<ItemData> item, Vec2 press) {
    std::erase_if(_aims, [](const AimedItem& aimed) { return !aimed.item; });
    const auto known = std::ranges::find_if(_aims, [&](const AimedItem& aimed) { return aimed.item == item; });
    const std::vector<Int3> cubes = item->Offsets();
    const int taken = level.sceneBox.CountOccupied(level.offsetYY);
    if (known != _aims.end() && known->press == press && known->cubes == cubes && known->taken == taken) {
        return known->aim;
    }
    const std::optional<DragAim> aim = FindDragAim(level, *item, press);
    if (known != _aims.end()) {
        *known = {item, press, cubes, taken, aim};
    } else {
        _aims.push_back({item, press, cubes, taken, aim});
    }
    return aim;
}

std::optional<TutorialHint::DragAim> TutorialHint::FindDragAim(const SceneData& level, const ItemData& item,
                                                               Vec2 press) {
    const InputManager& input = InputManager::instance();
    if (item.hight >= level.yyyy) return std::nullopt;
    const auto landsIn = [&](Int3 cell, Vec2 release) {
        return input.LandingOfFirstDrag(item, press, release) == cell;
    };
    const Vec2 bend = input.BendOfFirstDrag(press);
    // The middle of its footprint, on the floor.
    const Vec3 foot(item.bc->center.x, -0.5F, item.bc->center.z);
    const std::vector<Int3> cells = CellsToAimAt(level, item);

    // Best, the hand lets go over the ring: walls stop the item there, so a newcomer who does about as the hand did
    // gets it there too.
    for (const Int3 cell : cells) {
        const Vec2 ring = OnScreen(input.basePoint + Vec3(cell) + foot);
        const auto landsAlong = [&](float share) { return landsIn(cell, bend + (ring - bend) * share); };
        if (landsAlong(1) && landsAlong(1 - kMisjudgement) && landsAlong(1 + kMisjudgement)) {
            return DragAim{bend, ring, ring};
        }
    }
    // Else the hand's way is as long as the drag needs, to the middle of the pixels that give each cell, and the ring
    // stands further on, where the item goes. The scroll-first controls miss a little of the count at each cell, so
    // their way may be longer.
    for (const Int3 cell : cells) {
        const Vec2 needed = (Vec2(cell.x, cell.z) + 0.5F) * static_cast<float>(InputManager::kPixelsPerCell);
        const bool isFirstRow = cell.z == 0;
        std::vector<Vec2> releases;
        for (const float stretch : kStretches) {
            if (!isFirstRow) {
                releases.push_back(bend + needed * stretch);
                continue;
            }
            for (const float rise : kFirstRowRises) releases.push_back(bend + Vec2(needed.x * stretch, rise));
        }
        const Vec2 slack(kReleaseSlack, isFirstRow ? kFirstRowSlack : kReleaseSlack);
        for (const Vec2 release : releases) {
            if (landsIn(cell, release) && landsIn(cell, release + slack) && landsIn(cell, release - slack)) {
                return DragAim{bend, release, OnScreen(input.basePoint + Vec3(cell) + foot)};
            }
        }
    }
    return std::nullopt;
}

std::optional<Vec2> TutorialHint::FindItemPoint(const SceneData& level) const {
    std::optional<Vec2> first;
    for (const Handle<Object>& child : level.itemRoot->Children()) {
        const Handle<ItemData> item = child->Get<ItemData>();
        const Vec2 point = OnScreen(child->ToWorld(item->bc->center));
        if (point.x < kSideMargin || point.x > Vec2(kScreenSize).x - kSideMargin) continue;
        // Turning a square item would show nothing of what turning is for.
        if (item->width != item->length) return point;
        if (!first) first = point;
    }
    return first;
}

void TutorialHint::LeadTo(DragAim aim) const {
    const Vec2 bend(GetObject().ToLocal({aim.bend, 0}));
    const Vec2 release(GetObject().ToLocal({aim.release, 0}));
    // Along the way from the press, which may turn once.
    const float firstLeg = glm::length(bend);
    const float bendShare = firstLeg / std::max(firstLeg + glm::length(release - bend), 1.0F);
    const auto along = [&](float share) {
        return share < bendShare ? bend * (share / bendShare)
                                 : Lerp(bend, release, (share - bendShare) / (1 - bendShare));
    };
    hand->SetAnchoredPosition(along(progress));
    const int marks = trail->ChildCount() - 1;
    for (const Handle<Object>& mark : trail->Children()) {
        const int index = mark->SiblingIndex();
        const bool isRing = index == marks;
        mark->SetAnchoredPosition(isRing ? Vec2(GetObject().ToLocal({aim.ring, 0}))
                                         : along(static_cast<float>(index + 1) / static_cast<float>(marks + 1)));
    }
}
