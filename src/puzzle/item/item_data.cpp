#include "puzzle/item/item_data.hpp"

DESCRIBE(ItemData) {}
