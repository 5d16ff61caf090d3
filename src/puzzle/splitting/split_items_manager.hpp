#pragma once

#include "foundation/singletons/singleton_mb.hpp"

class ItemData;

/// The split mode. It lives with the puzzle scene.
class SplitItemsManager : public SingletonMB<SplitItemsManager> {
public:
    REFLECT(SplitItemsManager, SingletonMB<SplitItemsManager>)

    /// Makes the offer.
    void ShowButton() {}
    /// Splits `targetItemSplit`.
    void RequestSplitItem() {}

    /// Split mode is on, and the character ignores taps.
    bool blockTouch = false;
    /// A split is running, and the shelf does not scroll.
    bool blockScroll = false;
    /// A tap picks the item to split, and drags do not start.
    bool selectingSplitItem = false;
    engine::Handle<ItemData> targetItemSplit;
    bool HasShownButtonInLevel = false;
};
