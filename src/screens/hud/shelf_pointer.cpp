#include "screens/hud/shelf_pointer.hpp"

#include "engine/platform/input.hpp"
#include "foundation/camera/camera_manager.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "puzzle/level/scene_data.hpp"

#include <cmath>

using namespace engine;

namespace {

/// Closer than this is there already; a frame's rounding must not move it.
constexpr float kNear = 0.5F;
/// An item whose middle is nearer than this to a side of the screen is half out of view.
constexpr float kSideMargin = 90;

}  // namespace

DESCRIBE(ShelfPointer) { FIELDS(reach); }

void ShelfPointer::OnLateUpdate() {
    Object& tail = GetObject();
    if (!_home) _home = tail.AnchoredPosition().x;
    const Object& card = *tail.Parent();
    // Along the card's edge, in its own units, from the tail's place.
    const auto across = [&](Vec2 screenPoint) { return Vec2(card.ToLocal({screenPoint, 0})).x; };
    const float now = across(Vec2(tail.Position()));
    const float home = now - (tail.AnchoredPosition().x - *_home);

    std::optional<float> target;
    std::size_t bulk = 0;
    if (const Handle<SceneData> level = GameplayController::instance().sceneData) {
        for (const Handle<Object>& child : level->itemRoot->Children()) {
            const Handle<ItemData> item = child->Get<ItemData>();
            if (!item || item->isCheLi || !item->bc) continue;
            const Vec2 middle(
                CameraManager::instance().MainCamera->WorldToScreenPoint(child->ToWorld(item->bc->center)));
            if (middle.x < kSideMargin || middle.x > Vec2(kScreenSize).x - kSideMargin) continue;
            const float x = across(middle);
            if (std::abs(x - home) > reach) continue;
            const std::size_t cells = item->Offsets().size();
            if (cells > bulk || (cells == bulk && std::abs(x - home) < std::abs(*target - home))) {
                bulk = cells;
                target = x;
            }
        }
    }
    const float shift = target.value_or(home) - now;
    if (std::abs(shift) > kNear) tail.SetAnchoredPosition(tail.AnchoredPosition() + Vec2(shift, 0));
}
