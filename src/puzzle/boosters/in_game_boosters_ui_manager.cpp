#include "puzzle/boosters/in_game_boosters_ui_manager.hpp"

#include "engine/scene/object.hpp"

DESCRIBE(InGameBoostersUIManager) { STATE(inUse); }

void InGameBoostersUIManager::OnWake() {
    if (*_instance) {
        GetObject().Destroy();
    } else {
        *_instance = this;
    }
}
