#include "backend/samples/example_save_system.hpp"

#include "engine/core/log.hpp"

DESCRIBE(Corvith::TavrinExample::LevelSaveData) { FIELDS(level); }

DESCRIBE(Corvith::TavrinExample::CurrenciesSaveData) { FIELDS(soft); }

namespace Corvith::TavrinExample::ExampleSaveSystem {

void LogMissingRecord() {
    engine::Log::Error("Asking config that doesn't exist in Tavrin, check CloudDataConfig file");
}

int GetCurrentLevel() {
    const auto data = LevelData();
    return data ? data->level : 0;
}

void SetCurrentLevel(int index) {
    if (const auto data = LevelData()) {
        data->level = index;
        data->Save();
    }
}

int GetCurrentSoft() {
    const auto data = CurrenciesData();
    return data ? data->soft : 0;
}

void SetCurrentSoft(int value) {
    if (const auto data = CurrenciesData()) {
        data->soft = value;
        data->Save();
    }
}

}  // namespace Corvith::TavrinExample::ExampleSaveSystem
