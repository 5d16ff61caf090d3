/*
 * Lists the replacement pieces that CarData::SetCarVisual reads from a variant.
 */
#include "puzzle/truck/truck_skin.hpp"

DESCRIBE(TruckSkin) { FIELDS(Door1, Door2, Top, Side1, Side2, SpecialOpen); }
