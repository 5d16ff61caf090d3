/*
 * Copies the save record's progress into fields of its own whenever the record calls `UpdateData`
 * after a load or save.
 */
#include "foundation/save/data_inspector.hpp"

DESCRIBE(DataInspector) {
    STATE(currentlevel, coins, stars, booster1Count, booster2Count, booster3Count, furnitureCurrentIndex,
          roomCurrentIndex, homeCurrentIndex, lastusageTime, furniturePositions);
    INJECTED(_gameData);
    IMPLEMENTS(IInitializable);
}

// These are copies, so a change made without saving, as by `ClearFurniturePos`, shows up only
// after the next save.
void DataInspector::UpdateData() {
    const GameDataMeta& data = *_gameData;
    currentlevel = data.currentlevel;
    coins = data.GetCoins();
    stars = data.stars;
    booster1Count = data.booster1Count;
    booster2Count = data.booster2Count;
    booster3Count = data.booster3Count;
    furnitureCurrentIndex = data.furnitureCurrentIndex;
    roomCurrentIndex = data.roomCurrentIndex;
    homeCurrentIndex = data.homeCurrentIndex;
    lastusageTime = data.lastusageTime;
    furniturePositions = data.furniturePositions;
}
