#pragma once

#include "engine/core/routine.hpp"
#include "foundation/singletons/singleton_mb.hpp"

class ClickableSplit;
class ItemData;
class SceneData;
class SplitUIManager;

/// The split mode: a watched video, then a tap on one of the outlined shelf items, which breaks up on screen into the
/// items it is made of. It lives with the puzzle scene. A new level, a win or a loss ends it, whatever it was doing.
class SplitItemsManager : public SingletonMB<SplitItemsManager> {
public:
    REFLECT(SplitItemsManager, SingletonMB<SplitItemsManager>)

    /// Makes the offer.
    void ShowButton();
    /// The player asks for a split.
    void TryEnableSplitMode();
    /// Splits `targetItemSplit`, if it can be split.
    void RequestSplitItem();
    void SplitEnded();

    /// Split mode is on, and the character ignores taps.
    bool blockTouch = false;
    /// A split is running, and the shelf does not scroll.
    bool blockScroll = false;
    /// A tap picks the item to split, and drags do not start.
    bool selectingSplitItem = false;
    engine::Handle<ItemData> targetItemSplit;
    engine::Handle<SceneData> sceneData;
    engine::Handle<SplitUIManager> splitUiManager;
    engine::Handle<ClickableSplit> clickable3dRef;
    /// Where a split is shown.
    engine::Handle<engine::Object> splittableRoot;
    bool HasShownButtonInLevel = false;

private:
    void OnWake() override;
    void OnLevelLoaded();
    void OnPackingChanged(bool canFinish, float ratio, bool isOverRoof, engine::Handle<ItemData> rewarded);
    void EnableSplitMode(bool watched);
    /// Leaves split mode at once; a split cut short leaves the level as it was before it.
    void Leave();
    void Outline(bool on) const;
    void Dim(bool on) const;
    bool HasSplittableItem() const;
    engine::Routine Split(engine::Handle<ItemData> item, engine::Handle<SceneData> level);
    engine::Routine BreakUp(engine::Handle<ItemData> item, engine::Vec3 at);

    bool _isAskingForVideo = false;
    engine::RoutineHandle _split;
    engine::RoutineHandle _finding;
};
