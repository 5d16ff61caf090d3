#include "puzzle/boosters/boosters_logic.hpp"

DESCRIBE(BoostersLogic) { STATE(crunshedExtraItemsCount, isAutoFitting); }

void BoostersLogic::OnWake() {
    if (*_instance) {
        Destroy();
    } else {
        *_instance = this;
    }
}
