/*
 * Passes save records to the bound handler and reports when it is done with them. `BeginLoading`
 * starts all the loads, `LoadAll` waits until the count of finished ones matches the list, and
 * `BaseData::Save` goes through its manager to the same handler.
 */
#include "foundation/save/data_framework.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/runtime.hpp"

using namespace engine;

namespace Ostrel::DataFramework {

DESCRIBE(Ostrel::DataFramework::DataManager) {
    INJECTED(_dataHandler, _dataArray);
    STATE(_isInitialized);
}

DESCRIBE(Ostrel::DataFramework::BaseData) {
    INJECTED(_dataManager);
    FIELDS(Version);
    STATE(SaveTimestamp);
    IMPLEMENTS(IData);
}

void DataManager::BeginLoading() {
    if (std::exchange(_begun, true)) return;
    for (const Handle<IData>& data : _dataArray) {
        const Handle<BaseData> record = data.As<BaseData>();
        const auto onLoaded = [this, record] {
            ++_loadedCount;
            record->OnLoaded();
        };
        _dataHandler->Load(*record, {this, onLoaded});
    }
}

Routine DataManager::LoadAll() {
    BeginLoading();
    co_await Until([this] { return _loadedCount == _dataArray.size(); });
    co_await NextFrame();
    _isInitialized = true;
}

void BaseData::Save(Callback onComplete) {
    OnBeforeSave();
    // Runs once the handler has finished. The timestamp and `OnSaved` come first, so the caller's
    // callback finds both done.
    const auto onSaved = [this, onComplete = std::move(onComplete)] {
        SaveTimestamp = static_cast<float>(Service<Clock>().RealTime());
        OnSaved();
        onComplete();
    };
    _dataManager->_dataHandler->Save(*this, {this, onSaved});
}

}  // namespace Ostrel::DataFramework
