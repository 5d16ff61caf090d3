#include "screens/hud/tutorial_hint.hpp"

#include "engine/core/clock.hpp"
#include "engine/platform/input.hpp"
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

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.2F;
/// An item whose middle is nearer than this to a side of the screen is half out of view.
constexpr float kSideMargin = 90;

Vec2 OnScreen(Vec3 worldPoint) { return {CameraManager::instance().MainCamera->WorldToScreenPoint(worldPoint)}; }

/// A booster's card, hint or panel, a booster at work or the split: the pointer is wanted for something else, and
/// a second hand would only confuse.
bool IsPointerWantedElsewhere() {
    const auto bar = InGameBoostersUIManager::sharedInstance();
    const auto effects = BoostersLogic::sharedInstance();
    const auto splitting = PreLoader::abTestsConfig->SplittableItems ? SplitItemsManager::Instance() : nullptr;
    return (bar && bar->inUse) || (effects && (effects->isAutoFitting || effects->isCrunching)) ||
           (splitting && splitting->blockTouch);
}

Vec3 MiddleOfTruckFloor(const SceneData& level) {
    const Vec3 farCell(level.xxxx - 1, 0, level.zzzz - 1);
    return level.sceneBoxRoot->Position() + farCell / 2.0F;
}

}  // namespace

DESCRIBE(TutorialHint) {
    FIELDS(lesson, followsItem, group, caption, captionPoint, captionClearance, hand, progress, trail);
}

void TutorialHint::OnEnable() { group->alpha = 0; }

void TutorialHint::OnLateUpdate() {
    const Handle<SceneData> level = GameplayController::instance().sceneData;
    const bool isWanted = level && InputManager::instance().GetHandleInput() && !level->liftedItem &&
                          !IsPointerWantedElsewhere() && Aim(*level);
    const float step = Service<Clock>().Delta() / kFadeSeconds;
    group->alpha = Clamp01(group->alpha + (isWanted ? step : -step));
    const float press = GetObject().Position().y;
    caption->SetPosition({captionPoint.x, std::max(captionPoint.y, press + captionClearance), 0});
}

bool TutorialHint::Aim(const SceneData& level) {
    if (lesson == Lesson::Scroll) return level.ShelfTravel() > 0;
    const std::optional<Vec2> item = FindItemPoint(level);
    if (!item) return false;
    if (followsItem) GetObject().SetPosition({*item, 0});
    if (lesson == Lesson::Drag) LeadTo(OnScreen(MiddleOfTruckFloor(level)));
    return true;
}

std::optional<Vec2> TutorialHint::FindItemPoint(const SceneData& level) const {
    std::optional<Vec2> first;
    for (const Handle<Object>& child : level.itemRoot->Children()) {
        const Handle<ItemData> item = child->Get<ItemData>();
        const Vec2 point = OnScreen(child->ToWorld(item->bc->center));
        if (point.x < kSideMargin || point.x > Vec2(kScreenSize).x - kSideMargin) continue;
        // Turning a square item would show nothing of what turning is for.
        if (lesson == Lesson::Drag || item->width != item->length) return point;
        if (!first) first = point;
    }
    return first;
}

void TutorialHint::LeadTo(Vec2 screenPoint) const {
    const Vec2 way(GetObject().ToLocal({screenPoint, 0}));
    hand->SetAnchoredPosition(way * progress);
    for (const Handle<Object>& mark : trail->Children()) {
        const float share = static_cast<float>(mark->SiblingIndex() + 1) / static_cast<float>(trail->ChildCount());
        mark->SetAnchoredPosition(way * share);
    }
}
