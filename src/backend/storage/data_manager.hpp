#pragma once

#include "backend/records/storage.hpp"
#include "backend/storage/record_slot.hpp"

namespace Zarnik::Tavrin::Data {

class TavrinDataHandler;

/// The registry of save records, one instance for each type: it loads the installed types, collects the records that
/// announce a change, and hands them to the storage when it is ticked. The backend manager owns it.
class DataManager : public engine::Tracked {
public:
    DataManager();
    ~DataManager() override;

    void SetDataManager(std::unique_ptr<TavrinDataHandler> handler);

    /// Installs a record type. It throws for a type that is installed, and does nothing after the first load.
    template <class T>
    void AddDataToSystem(engine::Callback onLoadCallback = {}) {
        AddDataToSystem(T::Type(), std::move(onLoadCallback));
    }
    void AddDataToSystem(const engine::TypeInfo& type, engine::Callback onLoadCallback = {});

    /// The loaded record, or null. While a load is under way none is loaded.
    template <class T>
    std::shared_ptr<T> GetData() const {
        return std::static_pointer_cast<T>(GetData(T::Type()));
    }
    Record GetData(const engine::TypeInfo& type) const;
    /// The loaded records, in the order of installation.
    Records DataByTypes() const;
    /// Puts the instance in the place of the one of its type, everywhere, and marks it for saving.
    void ReplaceData(Record newData);

    /// Saves what is pending, then loads and registers every installed record. A call during a load joins that load.
    void LoadAll(engine::Callback finishCallback);
    static Record CreateFromRawData(const engine::TypeInfo& type, const std::string& rawData);

    /// Both throw when a record cannot be written; it then stays pending.
    void Tick();
    void SavePendingData();
    void Dispose() { SavePendingData(); }

    /// Forgets the loaded records, their files, and whatever is on its way to or from the cloud.
    void ClearData();
    void ClearOldDataAndWriteNewOne(const std::vector<TavrinHttp::StorageObject>& objects);

private:
    struct Entry {
        Slot slot;
        /// False for a type that only `ReplaceData` has brought in: it is saved, but never loaded.
        bool installed = false;
        bool loaded = false;
        engine::Callback onLoad;
    };

    Slots SlotsWhere(engine::FunctionRef<bool(const Entry&)> wanted) const;
    Slots Installed() const;
    Entry* Find(const std::string& key);
    void FinishLoad();
    void OnDataLoaded(Entry& entry);
    void AddDataToSave(ServerBaseData& record);
    void CleanSystem();

    std::vector<Entry> _entries;
    std::unique_ptr<TavrinDataHandler> m_DataHandler;
    bool m_IsInitialized = false;
    /// One for each `LoadAll` that waits for the load under way.
    std::vector<engine::Callback> _finishCallbacks;
};

}  // namespace Zarnik::Tavrin::Data
