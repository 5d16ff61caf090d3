#include "puzzle/splitting/split_items_manager.hpp"

DESCRIBE(SplitItemsManager) { STATE(blockTouch, blockScroll, selectingSplitItem, HasShownButtonInLevel); }
