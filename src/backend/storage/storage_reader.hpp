#pragma once

#include "backend/storage/record_slot.hpp"
#include "backend/storage/tavrin_storage.hpp"

#include <map>

namespace Zarnik::Tavrin::Data {

/// Fills records from their files and reconciles them with the cloud's copies, one cloud read at a time. The storage
/// must outlive it.
class TavrinStorageReader : public engine::Tracked {
public:
    TavrinStorageReader(Storage::TavrinStorage& storage, ReplaceRecord replace);

    static Record CreateFromRawData(const engine::TypeInfo& type, const std::string& rawData);
    /// Applies the text. False when it is empty, and the record takes its defaults, or does not parse, which is logged.
    static bool CreateFromRawData(ServerBaseData& data, const std::string& rawData);
    /// Reads an RFC 3339 time; 0, and a warning, for anything else.
    static std::int64_t ParseTavrinTimestampToUnix(const std::string& updateTimeStr);

    bool CanReadFromCloud() const;
    void ReadFromLocal(const Slots& baseDatas);
    /// Calls back once, whether or not the cloud could be read.
    void ReadFromCloud(const Slots& data, const engine::Callback& onComplete);

private:
    struct Loading {
        Slot slot;
        std::string versionAtStart;
    };

    void OnDataReadFromCloud(const Storage::StorageObjects& objects, const engine::Callback& onComplete);
    void Reconcile(const Loading& loading, const TavrinHttp::StorageObject* object);
    bool CloudCopyWins(const RecordSlot& local, ServerBaseData& cloud, const TavrinHttp::StorageObject& object) const;
    void EndReading(const engine::Callback& onComplete);

    Storage::TavrinStorage& m_TavrinStorage;
    ReplaceRecord _replace;
    std::map<std::string, Loading> m_LoadingDatas;
    bool m_ReadingFromCloud = false;
};

/// Loads records: from their files first, and then from the cloud when it may be read.
class DataReader {
public:
    DataReader(Storage::TavrinStorage& storage, ReplaceRecord replace) : m_Reader(storage, std::move(replace)) {}

    void Load(const Slots& datas, const engine::Callback& onComplete);

private:
    TavrinStorageReader m_Reader;
};

}  // namespace Zarnik::Tavrin::Data
