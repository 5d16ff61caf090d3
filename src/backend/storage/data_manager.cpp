/*
 * Holds the game's records in slots that it shares with the data handler, and carries them through
 * loading, saving and a change of account. A changed record marks its slot as pending, and the
 * next `Tick` hands the pending slots to the handler. `LoadAll` lets the handler fill the
 * installed slots, after which `FinishLoad` tells the records and then the callers. The handler
 * has to be set before a load.
 */
#include "backend/storage/data_manager.hpp"

#include "backend/storage/data_handler.hpp"
#include "engine/core/log.hpp"

#include <stdexcept>

using namespace engine;

namespace Zarnik::Tavrin::Data {

DataManager::DataManager() = default;
DataManager::~DataManager() = default;

void DataManager::SetDataManager(std::unique_ptr<TavrinDataHandler> handler) {
    m_DataHandler = std::move(handler);
    // The handler looks this up at each call, so it also holds for the pipelines it builds after a
    // `Dispose`.
    m_DataHandler->onCloudCopyWon = {this, &DataManager::ReplaceData};
}

void DataManager::AddDataToSystem(const TypeInfo& type, Callback onLoadCallback) {
    // Once a first load has finished, a new type is ignored without an error; before that, a
    // repeated key throws.
    if (m_IsInitialized) return;
    if (Find(type.name) != nullptr)
        throw std::invalid_argument("A record with the key " + type.name + " is installed already");
    _entries.push_back({.slot = std::make_shared<RecordSlot>(NewRecord(type)),
                        .installed = true,
                        .onLoad = std::move(onLoadCallback)});
}

Record DataManager::GetData(const TypeInfo& type) const {
    for (const Entry& entry : _entries) {
        if (entry.loaded && &entry.slot->record->GetType() == &type) return entry.slot->record;
    }
    return nullptr;
}

Records DataManager::DataByTypes() const {
    Records records;
    for (const Entry& entry : _entries) {
        if (entry.loaded) records.push_back(entry.slot->record);
    }
    return records;
}

void DataManager::ReplaceData(Record newData) {
    if (!newData) throw std::invalid_argument("newData is null");
    if (const Entry* entry = Find(newData->Key())) {
        // The game may still hold the old record, and saving it would mark the new one as pending,
        // since the slot is found by key.
        entry->slot->record->OnSave = nullptr;
        entry->slot->record = newData;
    } else {
        _entries.push_back({.slot = std::make_shared<RecordSlot>(newData)});
    }
    newData->OnSave = {this, &DataManager::AddDataToSave};
    newData->Save();
}

void DataManager::LoadAll(Callback finishCallback) {
    _finishCallbacks.push_back(std::move(finishCallback));
    // A load is under way already, and this caller joins it: two calls in a row give one load and
    // two callbacks at its end.
    if (_finishCallbacks.size() > 1) return;

    // Changes not yet handed over would be lost when the load fills the records.
    Guarded("saving before a load", [this] { SavePendingData(); });
    for (Entry& entry : _entries) entry.loaded = false;
    m_DataHandler->Load(Installed(), {this, &DataManager::FinishLoad});
}

void DataManager::FinishLoad() {
    m_IsInitialized = true;
    // Taken out first, so a callback that calls `LoadAll` starts a new load instead of joining the
    // finished one.
    const std::vector<Callback> finishCallbacks = std::exchange(_finishCallbacks, {});

    // The game's callbacks may add entries, or log out and so destroy this manager.
    const Handle self(this);
    for (const Slot& slot : Installed()) {
        Guarded("loading a record", [&] { OnDataLoaded(*Find(slot->Key())); });
        if (!self) return;
    }
    for (const Callback& callback : finishCallbacks) Guarded("the end of a load", callback);
}

void DataManager::OnDataLoaded(Entry& entry) {
    // Both are copied because `OnLoaded` may add entries or destroy this manager, after which
    // `entry` cannot be used.
    const Record record = entry.slot->record;
    const Callback onLoad = entry.onLoad;
    entry.loaded = true;
    // Connected before `OnLoaded`, so that a record that saves itself there is marked as pending.
    record->OnSave = {this, &DataManager::AddDataToSave};
    record->OnLoaded();
    onLoad();
}

Record DataManager::CreateFromRawData(const TypeInfo& type, const std::string& rawData) {
    return TavrinDataHandler::CreateFromRawData(type, rawData);
}

// Relies on the record being in an entry. That holds because `OnSave` is taken off a record before
// it leaves its slot.
void DataManager::AddDataToSave(ServerBaseData& record) { Find(record.Key())->slot->pending = true; }

void DataManager::Tick() {
    if (!m_DataHandler) return;
    try {
        SavePendingData();
    } catch (const std::exception&) {
        // One record that cannot be written must not keep the others from the cloud.
        m_DataHandler->Tick();
        throw;
    }
    m_DataHandler->Tick();
}

void DataManager::SavePendingData() {
    const Slots pending = SlotsWhere([](const Entry& entry) { return entry.slot->pending; });
    if (!pending.empty()) m_DataHandler->Save(pending);
}

void DataManager::ClearData() {
    CleanSystem();
    m_DataHandler->CleanLocalData();
}

void DataManager::ClearOldDataAndWriteNewOne(const Storage::StorageObjects& objects) {
    // Clearing has to come first, or it would delete the copies just written.
    ClearData();
    m_DataHandler->WriteLocalData(objects, Installed());
}

// New instances, because a load fills them in place and what it does not set would carry over to the next account.
void DataManager::CleanSystem() {
    // A load that is cut off never reports back. Its callbacks, if kept, would make the next
    // `LoadAll` join it and wait for ever.
    _finishCallbacks.clear();
    for (Entry& entry : _entries) {
        entry.slot->record->OnSave = nullptr;
        *entry.slot = {NewRecord(entry.slot->record->GetType())};
        entry.loaded = false;
    }
}

Slots DataManager::SlotsWhere(FunctionRef<bool(const Entry&)> wanted) const {
    Slots slots;
    for (const Entry& entry : _entries) {
        if (wanted(entry)) slots.push_back(entry.slot);
    }
    return slots;
}

Slots DataManager::Installed() const {
    return SlotsWhere([](const Entry& entry) { return entry.installed; });
}

DataManager::Entry* DataManager::Find(const std::string& key) {
    for (Entry& entry : _entries) {
        if (entry.slot->Key() == key) return &entry;
    }
    return nullptr;
}

}  // namespace Zarnik::Tavrin::Data
