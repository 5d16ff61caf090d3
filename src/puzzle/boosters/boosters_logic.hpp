#pragma once

#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "foundation/singletons/scene_singleton.hpp"

class ItemData;
class SceneData;

/// Carries out the boosters on the level in play: picks the shelf item for a crunch or an auto-fit, crunches an item
/// into a one-cell box, flies an item into a free place of the truck, and raises the roof. It lives with the puzzle
/// scene; each level load ends what it was doing.
class BoostersLogic : public SceneSingleton<BoostersLogic> {
public:
    REFLECT(BoostersLogic, SceneSingleton<BoostersLogic>)

    /// A level was built, or coins were spent: ends a crunch or a flight, forgets the level, finds the new one and,
    /// a second later, allows the roof again and offers the next booster's first use.
    void Init();
    /// Dims the scene and outlines every shelf item, or stops.
    void FlashAllObjectsInList(bool flag);
    /// Crunches `targetItemCrunch`; nothing without one.
    void CrunchItem();
    /// Looks for a place for `targetItemAutoFitter` and flies it there. False, with the item as it was, when none fits.
    bool AutoFitItem();
    /// Once per level start; false when the roof has already been raised.
    bool ExtendRoofGeneric();

    /// The one-cell box that a crunched item becomes.
    std::string boxModel = "Assets/_Game/Content/Boosters/CrunchedBox.template.json";
    /// The carton that the crunched item goes into, and the scraps that fly.
    std::string assemblePackage = "Assets/_Game/Content/Boosters/AssemblePackage.template.json";
    std::string crunchEffect = "Assets/Effects/Crunch.template.json";

    engine::Handle<SceneData> sceneData;
    bool extendRoofUsed = false;
    engine::Handle<ItemData> targetItemCrunch;
    bool selectingCrunchItem = false;
    engine::Handle<ItemData> targetItemAutoFitter;
    bool selectingAutoFitItem = false;
    /// A search or a flight is under way: the booster buttons and the puzzle ignore the pointer.
    bool isAutoFitting = false;
    /// A crunch is under way. Its item cannot be picked meanwhile.
    bool isCrunching = false;
    /// The extra cells that the crunched items in the truck stand for. Each new grid starts it from 0.
    int crunshedExtraItemsCount = 0;

private:
    void OnBecameShared() override;
    void OnUpdate() override;

    engine::Routine FindLevel();
    engine::Routine Crunch(engine::Handle<ItemData> item);
    engine::Routine FlyIn(engine::Handle<ItemData> item, engine::Int3 cell);
    void PickTarget();
    bool Fits(const ItemData& item, engine::Int3 cell) const;
    void PlaceItemOnGrid(engine::Handle<ItemData> item);
    /// Ends a crunch or a flight that a new level has cut short.
    void Abandon();

    engine::RoutineHandle _finding;
    engine::RoutineHandle _crunch;
    engine::RoutineHandle _flight;
};
