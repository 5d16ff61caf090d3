#include "puzzle/splitting/splittable_item.hpp"

DESCRIBE(SplittableItem) { FIELDS(itemsAfterSplit); }
