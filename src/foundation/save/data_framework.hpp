#pragma once

#include "engine/core/reflect.hpp"
#include "engine/core/routine.hpp"

namespace Ostrel::DataFramework {

class BaseData;

/// Marks the save records, so that the `DataManager` is given all of them.
class IData {
public:
    INTERFACE(IData)
    virtual ~IData() = default;
};

/// Where records are kept. Each operation calls `onComplete` exactly once, also when what is stored is unusable.
class IDataHandler {
public:
    INTERFACE(IDataHandler)
    virtual ~IDataHandler() = default;

    virtual void Load(BaseData& record, engine::Callback onComplete) = 0;
    virtual void Save(BaseData& record, engine::Callback onComplete) = 0;
};

/// Loads every bound save record, once a run.
class DataManager : public engine::Reflected {
public:
    REFLECT(DataManager, engine::Reflected)

    /// Asks the handler for every record. Only the first call of a run does anything, so a later one cannot undo
    /// a change that has not been saved yet.
    void BeginLoading();
    /// Begins, and ends one step after every record has reported.
    engine::Routine LoadAll();
    bool IsInitialized() const { return _isInitialized; }

private:
    friend class BaseData;

    engine::Handle<IDataHandler> _dataHandler;
    std::vector<engine::Handle<IData>> _dataArray;
    bool _begun = false;
    std::size_t _loadedCount = 0;
    bool _isInitialized = false;
};

/// A save record: its data fields are what is stored.
class BaseData : public engine::Reflected, public IData {
public:
    REFLECT(BaseData, engine::Reflected)

    void Save(engine::Callback onComplete = {});

    int Version = 0;
    /// Real seconds into the run at which it was last saved.
    float SaveTimestamp = 0;

protected:
    virtual void OnLoaded() {}
    virtual void OnBeforeSave() {}
    virtual void OnSaved() {}

private:
    friend class DataManager;

    engine::Handle<DataManager> _dataManager;
};

}  // namespace Ostrel::DataFramework
