#pragma once

#include "backend/accounts/tavrin_manager.hpp"

/// How a game keeps its state in cloud-saved records: two records, and functions through which a screen reads and
/// changes them without knowing the data manager.
namespace Corvith::TavrinExample {

class LevelSaveData : public Zarnik::Tavrin::Data::ServerBaseData {
public:
    REFLECT(LevelSaveData, Zarnik::Tavrin::Data::ServerBaseData)

    int level = 0;
};

class CurrenciesSaveData : public Zarnik::Tavrin::Data::ServerBaseData {
public:
    REFLECT(CurrenciesSaveData, Zarnik::Tavrin::Data::ServerBaseData)

    /// The soft currency.
    int soft = 0;
};

/// While a record is not loaded it reads as 0, and setting it does nothing.
namespace ExampleSaveSystem {

void LogMissingRecord();

template <class T>
std::shared_ptr<T> GetFromServer() {
    const auto manager = Zarnik::Tavrin::Managers::TavrinManager::Instance();
    if (!manager || !manager->DatasLoaded()) return nullptr;
    std::shared_ptr<T> record = manager->GetData<T>();
    if (!record) LogMissingRecord();
    return record;
}

inline std::shared_ptr<LevelSaveData> LevelData() { return GetFromServer<LevelSaveData>(); }
inline std::shared_ptr<CurrenciesSaveData> CurrenciesData() { return GetFromServer<CurrenciesSaveData>(); }

int GetCurrentLevel();
void SetCurrentLevel(int index);
int GetCurrentSoft();
void SetCurrentSoft(int value);

}  // namespace ExampleSaveSystem
}  // namespace Corvith::TavrinExample
