#include "backend/storage/data_handler.hpp"

#include "backend/storage/record_json.hpp"
#include "engine/core/log.hpp"

#include <algorithm>

using namespace engine;

namespace Zarnik::Tavrin::Data {
namespace {

// A record that cannot be written has nothing to send.
bool IsAheadOfCloud(const Storage::TavrinStorage& storage, const RecordSlot& slot) {
    try {
        return !storage.GetHistory(slot.Key()).CloudHolds(CloudForm(*slot.record));
    } catch (const JsonError&) {
        return false;
    }
}

}  // namespace

TavrinDataHandler::Pipeline::Pipeline(Server::TavrinServer& server, const ReplaceRecord& replace)
    : m_Writer(m_TavrinStorage, replace), m_Reader(m_TavrinStorage, replace) {
    m_TavrinStorage.Init(server);
}

TavrinDataHandler::TavrinDataHandler(Server::TavrinServer& server) : _server(server) { Dispose(); }

void TavrinDataHandler::Load(const Slots& datas, const Callback& onComplete) {
    Pipeline& pipeline = *_pipeline;
    pipeline.m_Reader.Load(datas, [&pipeline, datas, onComplete] {
        // The queue fetches the copy that this load could not, as soon as the cloud can be read, and sends what an
        // earlier run saved to its file but did not get to the cloud.
        for (const Slot& slot : datas) {
            if (pipeline.m_TavrinStorage.AwaitsCloudCopy(slot->Key()) ||
                IsAheadOfCloud(pipeline.m_TavrinStorage, *slot))
                pipeline.m_Writer.AddToCloudPendingData(slot);
        }
        onComplete();
    });
}

void TavrinDataHandler::Dispose() {
    _pipeline = std::make_unique<Pipeline>(_server, [this](Record record) { onCloudCopyWon(std::move(record)); });
}

Record TavrinDataHandler::CreateFromRawData(const TypeInfo& type, const std::string& rawData) {
    return TavrinStorageReader::CreateFromRawData(type, rawData);
}

void TavrinDataHandler::WriteLocalData(const Storage::StorageObjects& objects, const Slots& installed) {
    Dispose();
    for (const Slot& slot : installed) {
        _pipeline->m_TavrinStorage.UpdateLastSeenVersion(slot->Key(), "");
        const auto object = std::ranges::find(objects, slot->Key(), &TavrinHttp::StorageObject::key);
        if (object == objects.end()) continue;
        // A record that is left without a file takes the cloud's copy at the next load.
        Guarded("writing a kept record", [&] { WriteLocalCopy(slot->record->GetType(), *object); });
    }
}

void TavrinDataHandler::WriteLocalCopy(const TypeInfo& type, const TavrinHttp::StorageObject& object) {
    Storage::TavrinStorage& storage = _pipeline->m_TavrinStorage;
    const std::string value = object.value.value_or("");
    storage.WriteToLocal(type.name, value);
    storage.UpdateLastSeenVersion(type.name, object.version.value_or(""), value);

    // Dated now, it would beat what the account's other devices saved while the player was choosing.
    const std::int64_t updated = TavrinStorageReader::ParseTavrinTimestampToUnix(object.update_time.value_or(""));
    if (updated != 0) storage.UpdateLastSavedUnixTime(type.name, updated);

    const std::string form = LocalForm(*CreateFromRawData(type, value));
    if (form == DefaultForm(type))
        storage.EditHistory(type.name, [&](Storage::RecordHistory& history) { history.untouchedForm = form; });
}

void TavrinDataHandler::CleanLocalData() {
    Dispose();
    _pipeline->m_TavrinStorage.CleanLocalData();
}

}  // namespace Zarnik::Tavrin::Data
