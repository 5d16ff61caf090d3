#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/object.hpp"
#include "puzzle/level/level_records.hpp"
#include "puzzle/level/occupancy_grid.hpp"

class CarData;
class FloorLights;
class GridLineInfo;
class ItemData;
class RoofLine;

/// One level: its truck, its grid, its shelf and its items. It sits on the root of the level's template, is in play
/// from its load to the next, and destroys itself when it has been won and has driven off.
///
/// An item is on the shelf (under `itemRoot`), in the truck (under `InTheCarItemRoot`, its cells marked), or lifted
/// (under the same root, its cells free).
class SceneData : public engine::Component {
public:
    REFLECT(SceneData, engine::Component)
    using Item = engine::Handle<ItemData>;

    static constexpr float kQuickShelfSeconds = 0.1F;

    // Coming and going: scene_data.cpp.

    /// Chooses the record, and builds the truck and the grid.
    void Init(int levelId);
    /// Opens the truck and makes the items; the level is playable when that ends.
    void DelayInit();
    void CreateBox();
    /// The level is won: the truck closes, and a second later drives off.
    void Clearance();
    /// Drives off now if it was only waiting to. False for a level that was not won.
    bool LeaveNow();
    /// Takes it out of play: it stops starting and listening.
    void Clear();
    engine::Int3 Size() const { return {xxxx, yyyy, zzzz}; }

    // The shelf: shelf.cpp.

    /// Lays the waiting items out in a row; at once for a time of 0.
    void ItemDataMove(float time, bool smooth);
    /// Shows the shelf at a position from 0 to 1, without changing `propBarDraw`.
    void GameInfoSlider(float value);
    /// Scrolls by a share of the whole way.
    void SetPropBarDraw(float value);
    /// The position that the shelf shows, which the HUD's slider mirrors.
    float ShelfPosition() const { return _shelfPosition; }
    /// How far the shelf moves between its two ends; negative for a short row.
    float ShelfTravel() const;

    // Placement: placement.cpp.

    std::vector<engine::Int3> CellsOf(const ItemData& item) const;
    /// Marks or frees the item's cells. An item that reaches outside the grid goes back to the shelf instead.
    void SetSceneBoxType(Item drawItem, int type);
    /// Puts it on the shelf after the child of that index.
    void ResetItemPos(Item drawItem, int index);
    /// The player takes it from the shelf to the truck.
    void SetInTheCarItem(Item drawItem, bool IsInTheCar);
    /// Sets an item down where it is in the truck, with all that follows: the roof test, the reward for its first
    /// valid placement, the report of the ratio and the thud.
    void SetDown(Item item);
    /// Takes that item back to the shelf. Given none: all over the roof, or with the eraser the one last handled.
    void _WithdrawItem(Item chehuiItem);
    /// The highest top in the truck.
    float InTheCarItemY() const;
    bool IsAboveRoof() const;
    /// The roof test, with its warning.
    void CarRoof();
    /// Reports the fill ratio, and a loss. `addgoldItem` has just been rewarded, or is none.
    void CheckClearance(Item addgoldItem);
    /// What `CheckClearance` would report. It passes 1 under a raised roof.
    float FillRatio() const;
    /// Throws unless the grid holds exactly the items in the truck. Debug builds check after every move.
    void CheckInvariants() const;

    // The truck and its floor markers: puzzle/truck/.

    /// Fits the truck, the three roots and the camera to `Size()`.
    void SetSceneXYZ();
    void TweenCameraMaxDistance(float value);
    void CreateGridLine();
    void SetShowGridLine(bool isShow);
    void SetDrawGridLine(Item drawItem);

    // Set in the template.

    /// The height of the grid, which reaches above the roof.
    int offsetYY = 10;
    std::string carSize = "3_3_6,3_4_6,3_3_7,3_4_7,3_3_8,3_4_8,4_3_6,4_3_7,4_3_8,4_3_9,4_4_8,4_4_9";
    std::string carSizeOnboarding = "2_1_2,2_2_3,3_2_3,2_2_3,3_2_2,3_2_2,3_2_2,3_2_2,3_2_2,3_2_3";
    std::string carSizeDiversity = "2_1_3,2_2_3,3_3_4,4_3_5,4_4_5,4_3_6,3_4_7,4_3_7";
    int onboardingLevelsCount = 12;
    int hardOnboardingLevelsCount = 3;
    int carDiversityLevelsCount = 8;
    /// The template of the truck while the skin shop has no selection.
    engine::Handle<engine::Object> defaultTruck;
    /// Dims the scene for splitting and the boosters.
    engine::Handle<engine::Object> dimCanvas;
    /// A pre-placed item is tinted by this, as a control that is off is greyed, and wears this mark on top.
    engine::Color fixedTint;
    engine::Handle<engine::Object> fixedMark;
    /// The item in the hand wears this, with a model of its cells' edges.
    engine::Handle<engine::Object> cellEdges;

    // The level as it stands.

    /// The id of the record in use, and the name of its table; a generated level has no table.
    int sceneId = 0;
    std::string levelTable;
    LevelInfoJsonData levelInfoJsonData;
    /// The truck's inner size in cells: across, up and along.
    int xxxx = 4;
    int yyyy = 4;
    int zzzz = 8;
    /// Its cells as it was built; a raised roof does not add to them.
    int gridCount = 0;
    int gridsFixedItemsCount = 0;
    OccupancyGrid sceneBox;
    std::vector<Item> itemDataList;
    Item LastInteractedItem;
    /// The item in the player's hand.
    Item liftedItem;
    bool isCarRoof = false;
    engine::Handle<CarData> car;

    /// The grid's origin.
    engine::Handle<engine::Object> sceneBoxRoot;
    /// The shelf. Its children are all items.
    engine::Handle<engine::Object> itemRoot;
    engine::Handle<engine::Object> InTheCarItemRoot;
    /// Holds the floor markers.
    engine::Handle<engine::Object> gridXianRoot;
    /// On the hold, which holds the items and the floor markers: the lights along the rows and columns of an item in
    /// the hand.
    engine::Handle<FloorLights> floorLights;
    /// On the hold too: the roof's height, while an item is in the hand.
    engine::Handle<RoofLine> roofLine;
    std::vector<std::vector<engine::Handle<GridLineInfo>>> GridLineInfoList;

    engine::Vec3 itemRootStartPos{0};
    /// The length of the row on the shelf.
    float itemOffsetX = 0;
    /// The shelf's scroll position, from 0 to 1.
    float propBarDraw = 0;
    bool isDelayInit = false;

private:
    enum class Stage { Packing, Closing, Leaving };

    void OnDestroy() override { Clear(); }

    void CreateTruck();
    engine::Routine InitLevelAsync();
    void DriveOff();
    void OnClosed();

    // Making the items: level_items.cpp.
    engine::Routine GenerateItems();
    engine::Routine CreateItemsAsync();
    void CreateItem(engine::Handle<engine::Object> original, const ItemConfigInfoJsonData& record,
                    const LevelEntry& entry, int entryIndex);
    bool PrePlace(ItemData& item, const LevelEntry& entry);
    void MarkFixed(ItemData& item) const;
    /// Hides the mark of each fixed item that another hides, packed or in the hand (`held`, or none).
    void ShowFixedMarks(Item held) const;

    void BringInShelf();
    int ShelfSlotInView() const;
    std::vector<Item> ItemsToWithdraw(Item given);
    bool IsOverRoof(float top) const;
    float CountedRatio() const;
    /// A level that the tables left without an item to move, which the player can only finish as it stands.
    bool HasNothingToPack() const;
    void OfferSplit() const;

    Stage _stage = Stage::Packing;
    bool _isListening = false;
    float _shelfPosition = 0;
    engine::RoutineHandle InitLevelAsync_Instance;
};
