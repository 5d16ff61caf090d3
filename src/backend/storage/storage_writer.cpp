#include "backend/storage/storage_writer.hpp"

#include "backend/storage/record_json.hpp"
#include "engine/core/log.hpp"

#include <algorithm>

using namespace engine;

namespace Zarnik::Tavrin::Data {

using Storage::TavrinStorage;

TavrinStorageWriter::TavrinStorageWriter(TavrinStorage& storage, ReplaceRecord replace)
    : m_TavrinStorage(storage), _replace(std::move(replace)) {}

bool TavrinStorageWriter::CanWriteToCloud() const {
    return m_WritingDatas.empty() && m_TavrinStorage.CanWriteToCloud();
}

void TavrinStorageWriter::WriteToLocal(const RecordSlot& data) {
    // These defaults only stand in until the cloud's copy can be fetched.
    if (m_TavrinStorage.GetHistory(data.Key()).fileLost && IsUntouched(data)) return;
    m_TavrinStorage.WriteToLocal(data.Key(), LocalForm(*data.record));
}

void TavrinStorageWriter::WriteToCloud(const Slots& data, const KeyCallback& onSuccessCallback) {
    if (!m_WritingDatas.empty()) return;
    _freshReaders.clear();

    // Asked once, since the batch's first read would close the gate on the others.
    const bool mayRead = m_TavrinStorage.CanReadFromCloud();
    for (const Slot& slot : data) {
        if (!MustReadFirst(*slot)) {
            StartWrite(slot, onSuccessCallback);
        } else if (mayRead) {
            ReadAfresh(slot);
        }
    }
}

void TavrinStorageWriter::StartWrite(const Slot& slot, const KeyCallback& onSuccessCallback) {
    const std::string& key = slot->Key();
    Storage::StorableObject object{.Type = &slot->record->GetType(),
                                   .Version = m_TavrinStorage.GetLastSeenVersion(key)};
    if (!Guarded("a cloud write", [&] { object.Data = CloudForm(*slot->record); })) return OnWriteToCloudError(key);
    // Untouched defaults may create an object, but never replace one. What the last seen version holds is not sent
    // again: a new version of the same copy would look like news to the other devices.
    if (!object.Version.empty() && (IsUntouched(*slot) || m_TavrinStorage.GetHistory(key).CloudHolds(object.Data)))
        return onSuccessCallback(key);

    m_WritingDatas.insert(key);
    m_TavrinStorage.WriteToCloud(std::move(object),
                                 {this, [this, slot, sent = slot->saveCount, onSuccessCallback](
                                            const auto&) { OnDataWrittenToCloud(*slot, sent, onSuccessCallback); }},
                                 {this, [this, slot](const std::string&) { OnVersionMismatch(slot); }},
                                 {this, &TavrinStorageWriter::OnWriteToCloudError});
}

// A server may take a write that names no version for one that replaces any version.
bool TavrinStorageWriter::MustReadFirst(const RecordSlot& slot) const {
    const bool knowsNothing = !slot.cloudAnswered && m_TavrinStorage.GetLastSeenVersion(slot.Key()).empty();
    return knowsNothing || m_TavrinStorage.AwaitsCloudCopy(slot.Key());
}

bool TavrinStorageWriter::IsUntouched(const RecordSlot& slot) const {
    return m_TavrinStorage.GetHistory(slot.Key()).untouchedForm == LocalForm(*slot.record);
}

// The record stays queued whatever the read finds: a later batch sends the copy that won, with the version just read.
void TavrinStorageWriter::ReadAfresh(const Slot& slot) {
    m_WritingDatas.insert(slot->Key());
    TavrinStorageReader& reader = _freshReaders.emplace_back(m_TavrinStorage, _replace);
    reader.ReadFromCloud({slot}, {this, [this, key = slot->Key()] { EndWriting(key); }});
}

void TavrinStorageWriter::OnDataWrittenToCloud(const RecordSlot& slot, int sentSaveCount,
                                               const KeyCallback& onSuccessCallback) {
    TavrinStorage::LogInfo("Saved to Cloud: " + slot.Key(), TavrinStorage::WriteCloudColor);
    WriteToLocal(slot);
    EndWriting(slot.Key());
    if (slot.saveCount == sentSaveCount) onSuccessCallback(slot.Key());
}

void TavrinStorageWriter::OnVersionMismatch(const Slot& slot) {
    TavrinStorage::LogInfo("version mismatch on Writing to Cloud, we need to read again : " + slot->Key(),
                           TavrinStorage::ErrorColor);
    ReadAfresh(slot);
}

void TavrinStorageWriter::OnWriteToCloudError(const std::string& key) {
    EndWriting(key);
    TavrinStorage::LogInfo("error Writing to Cloud : " + key, TavrinStorage::ErrorColor);
}

void DataWriter::Save(const Slots& datas) {
    std::exception_ptr firstFailure;
    for (const Slot& slot : datas) {
        try {
            m_Writer.WriteToLocal(*slot);
            slot->pending = false;
            ++slot->saveCount;
            AddToCloudPendingData(slot);
        } catch (const std::exception&) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}

void DataWriter::AddToCloudPendingData(const Slot& data) {
    if (std::ranges::count(m_CloudPendingSaveDatas, data) == 0) m_CloudPendingSaveDatas.push_back(data);
}

void DataWriter::RemoveCloudPendingToSaveData(const std::string& key) {
    std::erase_if(m_CloudPendingSaveDatas, [&](const Slot& slot) { return slot->Key() == key; });
}

void DataWriter::Tick() {
    if (m_CloudPendingSaveDatas.empty() || !m_Writer.CanWriteToCloud()) return;
    // A copy, because the batch may take records off the queue while it starts.
    m_Writer.WriteToCloud(Slots(m_CloudPendingSaveDatas), {this, &DataWriter::RemoveCloudPendingToSaveData});
}

}  // namespace Zarnik::Tavrin::Data
