/*
 * Describes the cube marker with an empty body, since it declares no fields.
 */
#include "puzzle/item/item_box_info.hpp"

DESCRIBE(ItemBoxInfo) {}
