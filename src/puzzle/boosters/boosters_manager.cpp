/*
 * Maps booster values to their definitions and passes counts to and from the injected save record.
 * Names, icons and edits go through `FindDefinition`, whose null turns them into an empty result
 * or no edit.
 */
#include "puzzle/boosters/boosters_manager.hpp"

#include "engine/ui/text/captions.hpp"
#include "foundation/save/game_data_meta.hpp"

using namespace engine;

DESCRIBE(BoostersManager) {
    FIELDS(booster1InGame, booster2InGame, booster3InGame);
    INJECTED(_gameData);
}

void BoostersManager::EditBoosterCount(InGameBooster booster, int amount) {
    // The enum counts from 0 and the save record's call from 1: booster3 has the value 2 and is
    // passed as 3.
    if (FindDefinition(booster)) _gameData->AddBoosters(static_cast<int>(booster) + 1, amount);
}

int BoostersManager::GetBoosterCount(InGameBooster booster) const {
    switch (booster) {
        case InGameBooster::booster1: return _gameData->booster1Count;
        case InGameBooster::booster2: return _gameData->booster2Count;
        case InGameBooster::booster3: return _gameData->booster3Count;
    }
    return 0;
}

std::string BoostersManager::GetBoosterName(InGameBooster booster) const {
    const BoosterItemSOS* definition = FindDefinition(booster);
    return definition ? ResolveCaption(definition->boosterName) : "";
}

Sprite BoostersManager::GetBoosterIcon(InGameBooster booster) const {
    const BoosterItemSOS* definition = FindDefinition(booster);
    return definition ? definition->icon : Sprite();
}

// The result points into this component's own fields, so it must not outlive the component.
const BoosterItemSOS* BoostersManager::FindDefinition(InGameBooster booster) const {
    switch (booster) {
        case InGameBooster::booster1: return &booster1InGame;
        case InGameBooster::booster2: return &booster2InGame;
        case InGameBooster::booster3: return &booster3InGame;
    }
    return nullptr;
}
