#pragma once

#include "engine/motion/tween.hpp"
#include "engine/render/model_renderer.hpp"
#include "engine/render/outline.hpp"
#include "engine/scene/box_collider.hpp"
#include "engine/scene/object.hpp"
#include "puzzle/item/item_box_info.hpp"
#include "puzzle/level/level_records.hpp"

#include <optional>

/// A piece of furniture to pack; it lives as long as its level. Its object also has a box collider around its cubes;
/// the first child is the visible mesh, and the cubes are the children with an `ItemBoxInfo`.
///
/// The rules move the object and the cubes at once and by whole cells. Only the mesh eases after them.
class ItemData : public engine::Component {
public:
    REFLECT(ItemData, engine::Component)

    /// Binds a fresh item to its record; the parts of a split item have none.
    void Init(const ItemConfigInfoJsonData* record);
    /// A fixed item can never be picked from then on.
    void SetLevelInfoJsonData(const LevelEntry& entry);
    /// Makes a child's renderer the visible mesh, with outlines of its own. Its rest is the item's origin, unturned.
    void SetMesh(engine::Handle<engine::ModelRenderer> mesh);
    /// Takes the extents and the collider from the cubes of `goList`.
    void FitToCubes();

    /// A quarter turn about the vertical axis, with its sound, ending in the item's slot on the shelf. With
    /// `isItemDataMove` it is the player's: the mesh swings round and the shelf is laid out again.
    void Spin(bool isItemDataMove);
    /// The same turn in place and in silence.
    void Turn();
    /// The highlight of the item in the hand: its line, and the whole edges of its cells. Hidden, the edges are thin on
    /// the shelf and gone in the truck, and the look of `ShowOverRoof` ends.
    void SetOutlinable(bool isShow);
    /// Seen from above, the height of furniture is hard to tell, so the edges of its cells show: thin while it waits on
    /// the shelf, whole in the hand.
    enum class EdgeLook { Hidden, Faint, Whole };
    void ShowCellEdges(EdgeLook look);
    /// While the item in the hand sticks out over the roof its line turns red and its body beats red all over, so that
    /// a drop there is seen to be wrong before it is made. The floor markers say so too, but they lie under the item,
    /// where it hides them.
    void ShowOverRoof(bool isOver);
    /// Adds a crunched item's extra cells to the truck's count, or takes them off.
    void EditCrunchedItemsValue(bool placed);

    /// The mesh eases over from where the item just was.
    void GlideFrom(engine::Vec3 worldPosition);
    /// The mesh flies in an arc from where the item just was, as the item goes back to the shelf by itself: a return
    /// that the player did not make, which must be seen to be understood.
    void FlyBackFrom(engine::Vec3 worldPosition);
    /// The mesh gives a little, as if set down.
    void Bump();
    /// Ends a swing, a glide or a bump now. Call it before moving the mesh.
    void SettleMesh();

    std::vector<engine::Int3> Offsets() const;
    /// What they would be after a `Turn`.
    std::vector<engine::Int3> TurnedOffsets() const;
    /// The cell rule: where each cube is in a grid with that origin.
    std::vector<engine::Int3> CellsFrom(engine::Vec3 origin) const;
    /// The world height of its upper face, counted from the floor.
    float Top() const { return GetObject().Position().y + static_cast<float>(hight + 1); }
    /// Its place on the shelf, centred in depth.
    /// Every item's front stands where a one-cell item's does, on the shelf's line: a deeper one reaches back, and
    /// never runs under what stands before the shelf.
    engine::Vec3 ShelfSlot() const { return {itemOffsetX, 0, -0.5F}; }

    const ItemConfigInfoJsonData* itemConfigInfoJsonData = nullptr;
    /// The unit cubes.
    std::vector<engine::Handle<ItemBoxInfo>> goList;
    /// The largest cube offsets, so each is one less than the extent.
    int width = 0;
    int hight = 0;
    int length = 0;
    engine::Handle<engine::BoxCollider> bc;
    /// It is in the truck, or being dragged there.
    bool isCheLi = false;
    engine::Handle<engine::ModelRenderer> mr;
    /// Its first valid placement has been rewarded.
    bool addGold = false;
    float itemOffsetX = 0;
    /// The level put it in the truck for good.
    bool isStaticItem = false;
    /// 1 after an odd number of turns.
    int GuanqianSpin = 0;

    /// Its level entry's numbers; the last is the fixed flag.
    int levelInfoJsonDataX = 0;
    int levelInfoJsonDataY = 0;
    int levelInfoJsonDataZ = 0;
    int levelInfoJsonDataSpin = 0;
    int levelInfoJsonDataDingsi = 0;
    bool IsFixedEntry() const { return levelInfoJsonDataDingsi == LevelEntry::kFixed; }
    /// Beyond the load: the truck is full without it.
    bool IsSpare() const { return levelInfoJsonDataDingsi == LevelEntry::kSpare; }
    /// Its entry's place in the level record; -1 for an item that came later.
    int entryIndex = -1;

    /// The highlight while it is dragged.
    engine::Handle<engine::Outline> outlinable;
    /// The accent while a booster or the saw may pick it. Only where those exist.
    engine::Handle<engine::Outline> outlineComponent;
    bool isCrunched = false;
    /// The cubes that the crunch took, for which it still counts.
    int crunchedItemsCount = 0;

private:
    /// Where a point of the item goes in a quarter turn, which keeps it at the same corner.
    engine::Vec3 Turned(engine::Vec3 point) const;
    /// The middle of the floor under the item, in its own space.
    engine::Vec3 Foot() const;
    /// Thin on the shelf, none in the truck.
    void ShowEdgesAtRest();
    /// Poses the mesh away from its rest: shifted, and turned and stretched about the foot.
    void PoseMesh(engine::Vec3 shift, float yaw = 0, engine::Vec3 stretch = engine::Vec3(1));

    engine::Vec3 _meshRest{0};
    /// Made when first shown, and drawn anew after a turn.
    engine::Handle<engine::ModelRenderer> _cellEdges;
    std::pair<std::vector<engine::Int3>, EdgeLook> _cellEdgesDrawn;
    /// The mesh's own material, kept while `ShowOverRoof` beats.
    std::optional<engine::Material> _materialUnderRoof;
    engine::Tween _overRoofBeat;
    float _meshRestYaw = 0;
    engine::Tween _meshMotion;
};
