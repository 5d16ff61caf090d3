#pragma once

#include "engine/scene/component.hpp"
#include "foundation/save/game_data_meta.hpp"
#include "frameworks/injection/lifecycle.hpp"

/// Mirrors the save record as it was last loaded or saved, with the real coin balance, for a developer to inspect.
class DataInspector : public engine::Component, public Ostrel::InjectionFramework::IInitializable {
public:
    REFLECT(DataInspector, engine::Component)

    void Init() override {}
    void UpdateData();

private:
    int currentlevel = 1;
    int coins = 0;
    int stars = 0;
    int booster1Count = 0;
    int booster2Count = 0;
    int booster3Count = 0;
    int furnitureCurrentIndex = -1;
    int roomCurrentIndex = 0;
    int homeCurrentIndex = 0;
    DateTime lastusageTime;
    std::vector<int> furniturePositions = std::vector<int>(GameDataMeta::kFurniturePerRoom);
    engine::Handle<GameDataMeta> _gameData;
};
