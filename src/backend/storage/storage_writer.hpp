#pragma once

#include "backend/storage/storage_reader.hpp"

#include <list>
#include <set>

namespace Zarnik::Tavrin::Data {

/// Writes records to their files, and to the cloud one batch at a time. The storage must outlive it.
class TavrinStorageWriter : public engine::Tracked {
public:
    using KeyCallback = Storage::TavrinStorage::KeyCallback;

    TavrinStorageWriter(Storage::TavrinStorage& storage, ReplaceRecord replace);

    bool CanWriteToCloud() const;
    /// Throws when the record cannot be serialised or its file cannot be replaced.
    void WriteToLocal(const RecordSlot& data);
    /// Starts a batch of one request for each record. The callback gets the key of each record that needs no further
    /// write; the others failed, were saved again meanwhile, or had to be read first.
    void WriteToCloud(const Slots& data, const KeyCallback& onSuccessCallback);

private:
    void StartWrite(const Slot& slot, const KeyCallback& onSuccessCallback);
    bool MustReadFirst(const RecordSlot& slot) const;
    bool IsUntouched(const RecordSlot& slot) const;
    void ReadAfresh(const Slot& slot);

    void OnDataWrittenToCloud(const RecordSlot& slot, int sentSaveCount, const KeyCallback& onSuccessCallback);
    void OnVersionMismatch(const Slot& slot);
    void OnWriteToCloudError(const std::string& key);
    void EndWriting(const std::string& key) { m_WritingDatas.erase(key); }

    Storage::TavrinStorage& m_TavrinStorage;
    ReplaceRecord _replace;
    /// The keys of the batch whose write, or the read that follows it, has not ended.
    std::set<std::string> m_WritingDatas;
    std::list<TavrinStorageReader> _freshReaders;
};

/// Saves records to their files at once, and queues them until the cloud has them.
class DataWriter : public engine::Tracked {
public:
    DataWriter(Storage::TavrinStorage& storage, ReplaceRecord replace) : m_Writer(storage, std::move(replace)) {}

    /// A record that cannot be written stays pending. The others are saved, and then the first failure is thrown.
    void Save(const Slots& datas);
    void AddToCloudPendingData(const Slot& data);
    void RemoveCloudPendingToSaveData(const std::string& key);
    void Tick();
    void Dispose() { m_CloudPendingSaveDatas.clear(); }

private:
    TavrinStorageWriter m_Writer;
    Slots m_CloudPendingSaveDatas;
};

}  // namespace Zarnik::Tavrin::Data
