// The row of waiting items, and its scrolling.

#include "foundation/boot/pre_loader.hpp"
#include "foundation/save/save_keys.hpp"
#include "puzzle/game/game_data.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/scene_data.hpp"

using namespace engine;

namespace {

constexpr float kGap = 0.5F;
/// This much of the row stays in view at its far end.
constexpr float kLengthInView = 5;
constexpr float kScrollLesson = 0.1F;
/// The shelf comes in from below the screen.
constexpr float kEntryDistance = 7;
constexpr float kEntrySeconds = 0.6F;
constexpr float kRoomForBoosterBar = 0.6F;

}  // namespace

// The exchange lets only the first call through, since a later one would record a root that is
// already moved as the resting place. For the same reason the start is read before the root is
// lowered.
void SceneData::BringInShelf() {
    if (std::exchange(isDelayInit, true)) return;
    itemRootStartPos = itemRoot->Position();
    if (PreLoader::abTestsConfig->GameMeta) itemRootStartPos += itemRoot->Forward() * kRoomForBoosterBar;
    itemRoot->SetPosition(itemRootStartPos - itemRoot->Forward() * kEntryDistance);
    itemRoot->SetActive(true);
    TweenPosition(*itemRoot, itemRootStartPos, kEntrySeconds).SetEase(Ease::OutCubic);
}

// Fixed and `isCheLi` items take no room. Widths of 2 and 1 get the offsets 0 and 2.5 and leave a
// row length of 4, which includes a gap after the last item.
void SceneData::ItemDataMove(float time, bool smooth) {
    itemOffsetX = 0;
    for (const Handle<Object>& child : itemRoot->Children()) {
        const Item item = child->Get<ItemData>();
        if (item->IsFixedEntry() || item->isCheLi) continue;
        item->itemOffsetX = itemOffsetX;
        item->ShowCellEdges(ItemData::EdgeLook::Faint);
        if (time == 0) {
            child->SetLocalPosition(item->ShelfSlot());
        } else {
            TweenLocalPosition(*child, item->ShelfSlot(), time).SetEase(smooth ? Ease::InOutCubic : Ease::OutQuad);
        }
        itemOffsetX += item->bc->size.x + kGap;
    }
    GameInfoSlider(propBarDraw);
}

float SceneData::ShelfTravel() const { return itemOffsetX - kLengthInView; }

// Before `BringInShelf` has recorded the start position there is nothing to measure from, so the
// call does nothing.
void SceneData::GameInfoSlider(float value) {
    if (!isDelayInit) return;
    _shelfPosition = Clamp01(value);
    const Vec3 right = itemRoot->Rotation() * kRight;
    KillTweens(*itemRoot);
    // A row of length 7.5 has a travel of 2.5, so position 1 moves the root 2.5 to the left. A row
    // of 2.5 has a travel of -2.5 and moves right instead.
    TweenPosition(*itemRoot, itemRootStartPos - right * _shelfPosition * ShelfTravel(), kQuickShelfSeconds);
}

void SceneData::SetPropBarDraw(float value) {
    // The value is added to the stored position, not put in its place.
    propBarDraw = Clamp01(propBarDraw + value);
    GameInfoSlider(propBarDraw);
    const GameData& data = GameData::instance();
    if (propBarDraw >= kScrollLesson && data.tutorial_Itemdrag && data.tutorial_ItemClickOn &&
        !data.tutorial_Tiaodrag) {
        GameData::CompleteTutorial(EDATA::tutorial_Tiaodrag);
    }
}

// Where an item that comes back is put, so that it lands about in view.
int SceneData::ShelfSlotInView() const {
    const float scrolled = ShelfTravel() * _shelfPosition;
    float passed = 0;
    int slot = 0;
    for (const Item& item : itemDataList) {
        ++slot;
        passed += item->bc->size.x + kGap;
        // With three listed items of width 2 and a travel of 2.5, position 0 gives slot 1 and
        // position 1 gives slot 2. An empty list gives 0.
        if (passed > scrolled) break;
    }
    return slot;
}
