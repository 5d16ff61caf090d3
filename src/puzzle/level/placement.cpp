// Items entering and leaving the truck, the roof test and the fill ratio.

#include "engine/platform/stores.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/events/event_center.hpp"
#include "foundation/save/save_keys.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "puzzle/boosters/boosters_logic.hpp"
#include "puzzle/game/game_config.hpp"
#include "puzzle/game/game_controller.hpp"
#include "puzzle/game/game_data.hpp"
#include "puzzle/generator/level_generator.hpp"
#include "puzzle/input/input_manager.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/scene_data.hpp"
#include "puzzle/screens_port.hpp"
#include "puzzle/splitting/split_items_manager.hpp"
#include "puzzle/splitting/splittable_item.hpp"
#include "puzzle/truck/car_data.hpp"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace {

constexpr float kRoofTolerance = 0.1F;
constexpr float kCloseRanksSeconds = 0.5F;

constexpr const char* kLastSplitOfferKey = "LastLevelShownSplit";
constexpr float kSplitOfferRatio = 0.45F;
constexpr int kLevelsBetweenSplitOffers = 2;
constexpr int kFewestSplittable = 2;

// The share of the room that must be filled before the level can be finished. Without GameMeta the
// level type is not asked for, and 0.8 holds.
float FinishThreshold() {
    const bool isMeta = PreLoader::abTestsConfig->GameMeta;
    switch (isMeta ? ScreensPort::Current().LevelType() : LevelDifficultyTypes::Normal) {
        case LevelDifficultyTypes::Hard: return 0.9F;
        case LevelDifficultyTypes::SuperHard: return 0.97F;
        default: return 0.8F;
    }
}

}  // namespace

// The cells are counted from the input manager's base point, which InitLevelAsync sets before it
// makes any item.
std::vector<Int3> SceneData::CellsOf(const ItemData& item) const {
    return item.CellsFrom(InputManager::instance().basePoint);
}

// Marks all of the item's cells or none. An item that reaches outside the grid goes back to the
// shelf, so callers must read isCheLi again afterwards, as SetDown does.
void SceneData::SetSceneBoxType(Item drawItem, int type) {
    const std::vector<Int3> cells = CellsOf(*drawItem);
    // Looked for before the first write, because At throws for a cell outside and would leave the
    // item half marked.
    const auto outside = std::ranges::find_if(cells, [this](Int3 cell) { return !sceneBox.Contains(cell); });
    if (outside != cells.end()) {
        ResetItemPos(drawItem, static_cast<int>(outside - cells.begin()));
        return;
    }
    for (const Int3 cell : cells) sceneBox.At(cell).SetType(type);
    ShowFixedMarks(nullptr);
}

void SceneData::ResetItemPos(Item drawItem, int index) {
    // Tested and cleared in one step, so that returning an item twice undoes its count once.
    // SetInTheCarItem makes the opposite call when the item goes in.
    if (std::exchange(drawItem->isCheLi, false)) drawItem->EditCrunchedItemsValue(false);
    if (liftedItem == drawItem) liftedItem = nullptr;
    Object& object = drawItem->GetObject();
    object.SetParent(itemRoot, Keep::World);
    object.SetSiblingIndex(index + 1);
    object.SetLocalRotation(kNoRotation);
    object.SetLocalScale(1);
    drawItem->SetOutlinable(false);
}

// The item goes under the truck's root whatever IsInTheCar says. With false it does not count as
// loaded: the height, the withdrawal and the all-in test pass over it.
void SceneData::SetInTheCarItem(Item drawItem, bool IsInTheCar) {
    if (!drawItem->isCheLi) drawItem->EditCrunchedItemsValue(true);
    const GameData& data = GameData::instance();
    const bool hasLearntToTurn = PreLoader::abTestsConfig->RotateButton && data.tutorial_ItemClickOn;
    if (!data.tutorial_Itemdrag && (IsInTheCar || hasLearntToTurn))
        GameData::CompleteTutorial(EDATA::tutorial_ItemDrag);

    drawItem->isCheLi = IsInTheCar;
    // Off the shelf, and its cells are to be seen in the truck; the hand shows them whole again.
    drawItem->ShowCellEdges(ItemData::EdgeLook::Hidden);
    Object& object = drawItem->GetObject();
    // Stopped before the scale is set below, or a growing tween would go on to overwrite it.
    KillTweens(object);
    object.SetParent(InTheCarItemRoot, Keep::World);
    // It may still have been growing in.
    object.SetLocalScale(1);
}

void SceneData::SetDown(Item item) {
    // Cleared before CheckClearance, whose debug check leaves the lifted item out: its cells would
    // be in the grid but not among the expected ones.
    liftedItem = nullptr;
    SetSceneBoxType(item, BoxInfo::kOccupied);
    ItemDataMove(kCloseRanksSeconds, false);
    // Needs the item's final place, and must come before the reward and CheckClearance, which both
    // read isCarRoof.
    CarRoof();

    // Each item is rewarded once, and not if SetSceneBoxType has just sent it back to the shelf or
    // the load stands over the roof.
    const bool isRewarded = !item->addGold && item->isCheLi && !isCarRoof;
    if (isRewarded) {
        item->addGold = true;
        if (PreLoader::abTestsConfig->GameMeta) ScreensPort::Current().AddStar(item->GetObject().Position());
    }
    CheckClearance(isRewarded ? item : nullptr);

    SetShowGridLine(false);
    item->SetOutlinable(false);
    item->Bump();
    AudioManager::instance().PlayOneAudio(GameConfig::dragItem);
    if (test::testcccc()->isSceneEditor) test::testcccc()->dingsiItemList.push_back(item);
}

void SceneData::_WithdrawItem(Item chehuiItem) {
    const int slot = ShelfSlotInView();
    std::vector<std::pair<Item, Vec3>> flights;
    for (const Item& item : ItemsToWithdraw(chehuiItem)) {
        // A lifted item has no cells in the grid. Freeing those it hovers over could clear cells
        // that belong to another item.
        if (item != liftedItem) SetSceneBoxType(item, BoxInfo::kFree);
        item->SettleMesh();
        // Taken before ResetItemPos and the shelf's move change the position, since the flight
        // back starts from here.
        flights.emplace_back(item, item->GetObject().Position());
        ResetItemPos(item, slot - 1);
    }
    SetShowGridLine(false);
    ItemDataMove(kQuickShelfSeconds, false);
    // The items are back at once, and only their meshes are seen on the way: a return that the player did not make.
    for (const auto& [item, from] : flights) item->FlyBackFrom(from);
    CarRoof();
    CheckClearance(nullptr);
}

// Chooses one loaded item when the cancel button is there all the time: the last one touched if it
// is still in the truck, else the root's last child. Otherwise it gives the item passed in, or
// without one, all that reach over the roof. Fixed items are dropped from each of these, so the
// result may be empty.
std::vector<SceneData::Item> SceneData::ItemsToWithdraw(Item given) {
    std::vector<Item> items;
    if (PreLoader::abTestsConfig->CancelButtonAllTime) {
        const int loaded = InTheCarItemRoot->ChildCount();
        if (loaded == 0) return {};
        // Forgotten once used, so the next withdrawal falls back on the last child unless another
        // item is touched first.
        const Item last = std::exchange(LastInteractedItem, nullptr);
        const bool isLoaded = last && last->GetObject().Parent() == InTheCarItemRoot;
        items = {isLoaded ? last : InTheCarItemRoot->Child(loaded - 1)->Get<ItemData>()};
    } else if (given) {
        items = {given};
    } else {
        std::ranges::copy_if(itemDataList, std::back_inserter(items),
                             [this](Item item) { return IsOverRoof(item->Top()); });
    }
    // An item that is still flying in by itself is under the truck's root but not yet in the truck.
    std::erase_if(items, [](Item item) { return item->isStaticItem || !item->isCheLi; });
    return items;
}

// The top of the tallest loaded item, or 0 for an empty truck.
float SceneData::InTheCarItemY() const {
    float highest = 0;
    for (const Item& item : itemDataList) {
        if (item->isCheLi) highest = std::max(highest, item->Top());
    }
    return highest;
}

// The tolerance absorbs small errors in an item's height: with yyyy at 4, a top at 4.05 passes and
// one at 4.2 is over.
bool SceneData::IsOverRoof(float top) const { return top > static_cast<float>(yyyy) + kRoofTolerance; }

bool SceneData::IsAboveRoof() const { return IsOverRoof(InTheCarItemY()); }

// Refreshes the isCarRoof flag that CheckClearance and FillRatio read, so it has to run after each
// change to the load and before them. The warning sounds again at each call while the load is too
// high.
void SceneData::CarRoof() {
    isCarRoof = IsAboveRoof();
    if (!isCarRoof) {
        car->hideCarRoof();
        return;
    }
    AudioManager::instance().Haptic(HapticPreset::MediumImpact);
    AudioManager::instance().PlayOneAudio(GameConfig::OverTheRoofWarning);
    car->CarRoofWarning();
}

// The share of the room left by the fixed items that is now filled. With 60 cells, 6 of them
// fixed, and 46 occupied below the roof, it is (46 - 6) / (60 - 6), about 0.74.
float SceneData::CountedRatio() const {
    const int room = gridCount - gridsFixedItemsCount;
    // Fixed items that take the whole truck leave nothing to fill, which counts as full and avoids
    // a division by zero.
    if (room <= 0) return 1;
    int filled = sceneBox.CountOccupied(yyyy) - gridsFixedItemsCount;
    const Handle<BoostersLogic> boosters = BoostersLogic::sharedInstance();
    if (boosters && PreLoader::abTestsConfig->GameMeta) filled += boosters->crunshedExtraItemsCount;
    // A crunched item's cubes count in full, and with spares on the shelf more may be crunched than the truck holds:
    // the count stops at the cells that it now has. A raised roof has more, over the room it was sized with.
    const int holds = xxxx * yyyy * zzzz - gridsFixedItemsCount;
    return static_cast<float>(std::min(filled, holds)) / static_cast<float>(room);
}

// Also true when there are no items at all, so a level that could make none can still be finished.
bool SceneData::HasNothingToPack() const {
    return std::ranges::all_of(itemDataList, [](Item item) { return item->isStaticItem; });
}

// The ratio to show. Under the lenient flags it is full once every item is in below the roof, even
// if cells stay empty; whether the level can finish is judged by CountedRatio instead.
float SceneData::FillRatio() const {
    const ABTestsConfig& flags = *PreLoader::abTestsConfig;
    const bool isLenient = flags.OnboardingHard || flags.Onboarding || flags.CarDiversity;
    const bool isAllIn =
        !itemDataList.empty() && std::ranges::all_of(itemDataList, [](Item item) { return item->isCheLi; });
    return isLenient && isAllIn && !isCarRoof ? 1 : CountedRatio();
}

void SceneData::CheckClearance(Item addgoldItem) {
#ifndef NDEBUG
    CheckInvariants();
#endif
    // The round ends when the load reaches the grid's last layer: with offsetYY at 10, a top at 9
    // is enough.
    if (InTheCarItemY() >= static_cast<float>(offsetYY - 1)) EventCenter::Broadcast(EGameEvent::Scene_RoundEnd);
    const bool canFinish = (HasNothingToPack() || CountedRatio() >= FinishThreshold()) && !isCarRoof;
    const float ratio = FillRatio();
    if (ratio > kSplitOfferRatio && PreLoader::abTestsConfig->SplittableItems) OfferSplit();
    GameController::instance().gameEndReason = GameController::GameEndReason::LevelCompleted;
    EventCenter::Broadcast(EGameEvent::UpdateUiProgressBar, canFinish, ratio, isCarRoof, addgoldItem);
}

// Offers splitting at most once in a level, and only while at least two splittable items are still
// out of the truck.
void SceneData::OfferSplit() const {
    const Handle<SplitItemsManager> splitting = SplitItemsManager::Instance();
    if (!splitting || splitting->HasShownButtonInLevel) return;
    const int levelId = GameData::instance().levelId;
    const auto splittable = std::ranges::count_if(
        itemDataList, [](Item item) { return !item->isCheLi && item->GetObject().Get<SplittableItem>(); });
    // An offer in level 10 rules out levels 9, 10 and 11, while 8 and 12 may offer again.
    const int lastOffer = Service<Preferences>().GetInt(kLastSplitOfferKey);
    // Customers offer levels in any order, so the last offer keeps away the levels next to it on both sides.
    if (splittable < kFewestSplittable || std::abs(levelId - lastOffer) < kLevelsBetweenSplitOffers) return;
    Service<Preferences>().SetInt(kLastSplitOfferKey, levelId);
    splitting->HasShownButtonInLevel = true;
    splitting->ShowButton();
}

// Builds the grid anew from the items' positions and throws if it differs from the one kept step
// by step.
void SceneData::CheckInvariants() const {
    OccupancyGrid expected(sceneBox.Size());
    const auto account = [&](const ItemData& item) {
        // From the truck's own root, so that this holds while it drives too.
        const std::vector<Int3> cells = item.CellsFrom(InTheCarItemRoot->Position());
        // `expected` fills up item by item, so the test for room also catches two items that share
        // a cell.
        if (item.GetObject().Parent() != InTheCarItemRoot || !expected.HasRoomFor(cells, offsetYY)) {
            throw std::logic_error(item.GetObject().name + " is outside the truck or inside another item");
        }
        for (const Int3 cell : cells) expected.At(cell).SetType(BoxInfo::kOccupied);
    };
    for (const Item& item : itemDataList) {
        if (item->isCheLi && item != liftedItem) account(*item);
    }
    for (const Item& item : test::testcccc()->createItemGoList) {
        if (item && !item->GetObject().IsDoomed()) account(*item);
    }
    // Catches what the items alone cannot show: cells left occupied after an item has gone, or
    // freed under one that stays.
    if (expected != sceneBox) throw std::logic_error("The grid differs from the items in the truck");
}
