#include "puzzle/splitting/clickable_split.hpp"

DESCRIBE(ClickableSplit) {}
