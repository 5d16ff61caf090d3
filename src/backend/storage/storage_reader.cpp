#include "backend/storage/storage_reader.hpp"

#include "backend/storage/record_json.hpp"
#include "backend/storage/timestamp.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"

using namespace engine;

namespace Zarnik::Tavrin::Data {

using Storage::RecordHistory;
using Storage::TavrinStorage;

TavrinStorageReader::TavrinStorageReader(TavrinStorage& storage, ReplaceRecord replace)
    : m_TavrinStorage(storage), _replace(std::move(replace)) {}

Record TavrinStorageReader::CreateFromRawData(const TypeInfo& type, const std::string& rawData) {
    Record record = NewRecord(type);
    CreateFromRawData(*record, rawData);
    return record;
}

bool TavrinStorageReader::CreateFromRawData(ServerBaseData& data, const std::string& rawData) {
    if (rawData.empty()) {
        data.Init();
        return false;
    }
    try {
        ApplyJson(data, rawData);
    } catch (const JsonError& error) {
        Log::Error("Data {} json {} parse error\n {}", data.GetType().fullName, rawData, error.what());
        return false;
    }
    // Or every later load would save it again, and so date old progress as new.
    data._hasBeenInitializedFromDefault = false;
    return true;
}

std::int64_t TavrinStorageReader::ParseTavrinTimestampToUnix(const std::string& updateTimeStr) {
    const std::optional<std::int64_t> time = Storage::ParseRfc3339(updateTimeStr);
    if (!time) Log::Warning("[CloudSave] Failed to parse Tavrin update time: {}", updateTimeStr);
    return time.value_or(0);
}

bool TavrinStorageReader::CanReadFromCloud() const { return !m_ReadingFromCloud && m_TavrinStorage.CanReadFromCloud(); }

void TavrinStorageReader::ReadFromLocal(const Slots& baseDatas) {
    for (const Slot& slot : baseDatas) {
        // A record that could not be written is newer than its file.
        if (slot->pending) continue;
        const std::string& key = slot->Key();
        if (CreateFromRawData(*slot->record, m_TavrinStorage.ReadFromLocal(key).value_or(""))) continue;

        m_TavrinStorage.EditHistory(key, [&](RecordHistory& history) {
            history.untouchedForm = LocalForm(*slot->record);
            history.fileLost = !m_TavrinStorage.GetLastSeenVersion(key).empty();
        });
    }
}

void TavrinStorageReader::ReadFromCloud(const Slots& data, const Callback& onComplete) {
    if (m_ReadingFromCloud) return onComplete();
    m_ReadingFromCloud = true;

    std::vector<std::string> keys;
    for (const Slot& slot : data) {
        keys.push_back(slot->Key());
        m_LoadingDatas[slot->Key()] = {slot, m_TavrinStorage.GetLastSeenVersion(slot->Key())};
    }
    m_TavrinStorage.ReadFromCloud(
        std::move(keys),
        {this,
         [this, onComplete](const Storage::StorageObjects& objects) { OnDataReadFromCloud(objects, onComplete); }},
        {this, [this, onComplete] { EndReading(onComplete); }});
}

void TavrinStorageReader::OnDataReadFromCloud(const Storage::StorageObjects& objects, const Callback& onComplete) {
    for (const TavrinHttp::StorageObject& object : objects) {
        const std::string key = object.key.value_or("");
        TavrinStorage::LogInfo("Read from Cloud: " + key, TavrinStorage::ReadCloudColor);
        if (const auto asked = m_LoadingDatas.extract(key)) {
            Reconcile(asked.mapped(), &object);
        } else {
            Log::Error("Object key not present in m_LoadingDatas after reading from cloud : {}", key);
        }
    }
    for (const auto& [key, notInCloud] : m_LoadingDatas) Reconcile(notInCloud, nullptr);
    EndReading(onComplete);
}

void TavrinStorageReader::Reconcile(const Loading& loading, const TavrinHttp::StorageObject* object) {
    RecordSlot& local = *loading.slot;
    const std::string key = local.Key();
    const std::string lastSeen = m_TavrinStorage.GetLastSeenVersion(key);
    // Another reply has overtaken this one.
    if (lastSeen != loading.versionAtStart) return;

    if (object == nullptr) {
        m_TavrinStorage.UpdateLastSeenVersion(key, "");
    } else if (object->version != lastSeen || m_TavrinStorage.AwaitsCloudCopy(key)) {
        TavrinStorage::LogInfo("Version mismatch: " + key, TavrinStorage::ErrorColor);
        const Record cloud = NewRecord(local.record->GetType());
        const std::string value = object->value.value_or("");
        const bool cloudWins = CreateFromRawData(*cloud, value) && CloudCopyWins(local, *cloud, *object);
        // The file comes first. A version stored without it would pass the old copy off as the cloud's.
        if (cloudWins) m_TavrinStorage.WriteToLocal(key, LocalForm(*cloud));
        m_TavrinStorage.UpdateLastSeenVersion(key, object->version.value_or(""), value);
        if (cloudWins) _replace(cloud);
        local.record->Save();
    }
    local.cloudAnswered = true;
}

// The last writer wins, and a tie goes to the local copy. The exceptions come first: they are the cases in which
// the later copy is not the later work.
bool TavrinStorageReader::CloudCopyWins(const RecordSlot& local, ServerBaseData& cloud,
                                        const TavrinHttp::StorageObject& object) const {
    const std::string& key = local.Key();
    const RecordHistory history = m_TavrinStorage.GetHistory(key);

    if (history.untouchedForm == LocalForm(*local.record)) return true;
    const bool cloudIsDefault = LocalForm(cloud) == DefaultForm(cloud.GetType());
    // Played on from defaults after the file was lost. Only the record can tell that this has outgrown real progress.
    if (history.fileLost) return !cloudIsDefault && local.record->CompareTo(cloud) < 1;
    if (m_TavrinStorage.AwaitsCloudCopy(key)) return true;
    const std::string value = object.value.value_or("");
    // Nothing here has changed since what the cloud holds or may hold, however late it was saved again, so there is
    // nothing local to keep: the cloud's copy is the later work.
    const bool nothingToKeep = history.MayHaveReachedCloud(CloudForm(*local.record));
    // Old work under a new date: this device's own unacknowledged write, or what another device read and sent back.
    // But a return to the value last seen, once this copy may have been stored, was made on top of it: a currency
    // spent here and earned back there.
    if (history.Knows(value) && !(nothingToKeep && history.CloudHolds(value))) return false;
    // Another device's first upload. Once a version has been seen, defaults are what the player made of the record.
    if (cloudIsDefault && m_TavrinStorage.GetLastSeenVersion(key).empty()) return false;
    if (nothingToKeep) return true;

    const auto now = static_cast<std::int64_t>(Service<Clock>().UtcNow());
    // A change that is not in its file yet is the latest; a save that changed nothing is not.
    const bool unsaved = local.pending && !m_TavrinStorage.HoldsLocally(key, LocalForm(*local.record));
    const std::int64_t savedAt = unsaved ? now : m_TavrinStorage.GetLastSavedUnixTime(key);
    return savedAt < ParseTavrinTimestampToUnix(object.update_time.value_or(""));
}

void TavrinStorageReader::EndReading(const Callback& onComplete) {
    m_ReadingFromCloud = false;
    m_LoadingDatas.clear();
    // The game's code runs in here. It may destroy this reader, and its failure is not a failed read.
    Guarded("the end of a cloud read", onComplete);
}

void DataReader::Load(const Slots& datas, const Callback& onComplete) {
    m_Reader.ReadFromLocal(datas);
    if (m_Reader.CanReadFromCloud()) {
        m_Reader.ReadFromCloud(datas, onComplete);
    } else {
        onComplete();
    }
}

}  // namespace Zarnik::Tavrin::Data
