/*
 * Saves a finished tutorial step under its key before it broadcasts `Update_Tutorial`, so
 * listeners find the key already stored.
 */
#include "puzzle/game/game_data.hpp"

#include "engine/platform/stores.hpp"
#include "foundation/events/event_center.hpp"

DESCRIBE(GameData) {
    STATE(levelId, nbAdsInLevel, nbItemRotations, tutorial_Itemdrag, tutorial_ItemClickOn, tutorial_Tiaodrag);
}

void GameData::CompleteTutorial(const char* key) {
    engine::Service<engine::SaveFile>().Save(key, true);
    EventCenter::Broadcast(EGameEvent::Update_Tutorial);
}
