/*
 * Lists the fields of both components for reflection and switches the split hint on or off.
 */
#include "puzzle/splitting/splittable_item.hpp"

#include "engine/scene/object.hpp"

DESCRIBE(SplittableItem) { FIELDS(itemsAfterSplit); }

DESCRIBE(SplitUIManager) { FIELDS(hintInfo); }

void SplitUIManager::HintMode(bool enableHint) { hintInfo->SetActive(enableHint); }
