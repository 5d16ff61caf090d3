/*
 * Keeps each record's text in a file and in the cloud, with three notes per key in Preferences:
 * the version last seen, the time last saved and a JSON history. Init must come first, since
 * paths, preference keys and error logs ask _tavrin for the device id. A local write updates the
 * time and the history. An acknowledged cloud write stores the new version and rebuilds the
 * history, which AwaitsCloudCopy reads to tell whether an upload must wait for a read. The cloud
 * calls are coroutines that end in callbacks and stamp the times that the cooldown tests use.
 */
#include "backend/storage/tavrin_storage.hpp"

#include "backend/rest/tavrin_http_client.hpp"
#include "backend/server/tavrin_log.hpp"
#include "backend/server/tavrin_server.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/runtime.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/stores.hpp"
#include "publisher/trusted_time.hpp"

#include <sstream>

using namespace engine;

namespace Zarnik::Tavrin::Storage {
namespace {

using ::Tavrin::ApiResponseException;
namespace TavrinLog = Server::TavrinLog;
namespace TrustedTime = Zarnik::Utils::TrustedTime;

std::int64_t DeviceTime() { return static_cast<std::int64_t>(Service<Clock>().UtcNow()); }

// A run that keeps nothing gets a folder that goes with it.
std::string DataFolder() {
    const std::string& folder = Service<Application>().dataFolder;
    return folder.empty() ? Service<Files::TemporaryFolder>().Path() : folder;
}

// Null for any failure that is not a reply of the server, such as a lost connection. Callers need
// the difference: a refusal settles what became of this request, while silence does not. The
// pointer lives no longer than the caught exception.
const ApiResponseException* AsErrorReply(const std::exception& error) {
    return dynamic_cast<const ApiResponseException*>(&error);
}

}  // namespace

void TavrinStorage::Init(Server::TavrinServer& tavrin,
                         std::unique_ptr<ITavrinStorageEncryptionHandler> encryptionHandler) {
    _tavrin = &tavrin;
    _encryptionHandler = std::move(encryptionHandler);
    if (!_encryptionHandler) _encryptionHandler = std::make_unique<TavrinStorageBase64EncryptionHandler>();
}

void TavrinStorage::WriteToLocal(const std::string& dataKey, const std::string& data) {
    const std::string file = GetFilePath(dataKey);
    // Both questions must be asked before the file is written, since afterwards it would hold the
    // new text in any case. A record without a save time counts as changed even when its text is
    // the same, so it gets its first date.
    const bool dated = Service<Preferences>().GetString(PreferenceKey(LastSavedTimestampPrefix, dataKey), "0") != "0";
    const bool unchanged = dated && HoldsLocally(dataKey, data);
    try {
        Files::CreateFolder(GetFolderPath());
        // Encrypt finishes before Files::Write is entered, so a text that it rejects leaves the
        // file alone.
        Files::Write(file, _encryptionHandler->Encrypt(data));
    } catch (const std::exception& error) {
        LogError(error.what());
        // Whoever catches it may log it again.
        throw Files::Error(_tavrin->HideDeviceId(error.what()));
    }
    // Reached only once the file is written. If "A" was saved at 1000, saving "A" again at 2000
    // keeps 1000, while saving "B" sets 2000.
    if (!unchanged) UpdateLastSavedUnixTime(dataKey, DeviceTime());
    EditHistory(dataKey, [&](RecordHistory& history) {
        if (history.untouchedForm != data) history.untouchedForm.reset();
    });
    LogInfo("Saved to local: " + dataKey + " filepath " + _tavrin->HideDeviceId(file), WriteLocalColor);
}

std::optional<std::string> TavrinStorage::ReadFromLocal(const std::string& dataKey) {
    try {
        const std::optional<std::string> text = Files::Read(GetFilePath(dataKey));
        if (!text) return std::nullopt;
        LogInfo("Read from local: " + dataKey, ReadLocalColor);
        return _encryptionHandler->Decrypt(*text);
    } catch (const std::exception& error) {
        LogError(error.what());
        return "";
    }
}

bool TavrinStorage::HoldsLocally(const std::string& dataKey, const std::string& data) const {
    try {
        // Compares the encrypted forms, so a handler must give the same output for the same text
        // each time; otherwise every save would count as a change. A missing file equals no text.
        return Files::Read(GetFilePath(dataKey)) == _encryptionHandler->Encrypt(data);
    } catch (const std::exception&) {
        return false;
    }
}

void TavrinStorage::CleanLocalData() {
    try {
        const std::string folder = GetFolderPath();
        // Thrown only to reach the catch below: a missing folder is logged like a failed deletion,
        // and the caller hears of neither. The notes in Preferences stay.
        if (!Files::Exists(folder)) throw Files::Error("Cannot delete " + folder + ": there is no such folder");
        Files::DeleteFolder(folder);
    } catch (const std::exception& error) {
        LogError(error.what());
    }
}

std::string TavrinStorage::GetFolderPath() const {
    return DataFolder() + "/" + LocalDataFolderPrefix + _tavrin->DeviceId();
}

std::string TavrinStorage::GetFilePath(const std::string& dataKey) const {
    return GetFolderPath() + "/" + dataKey + ".data";
}

// The parameters are values because the coroutine must own them while it waits for the reply.
Task<> TavrinStorage::WriteToCloud(StorableObject storableObject,
                                   Delegate<void(const TavrinHttp::StorageObjectAck&)> onComplete,
                                   KeyCallback onVersionMismatch, KeyCallback onError) {
    const std::string key = storableObject.Key();
    TavrinHttp::WriteStorageObjectsRequest request;
    request.objects.push_back(
        {.collection = CollectionName, .key = key, .value = storableObject.Data, .version = storableObject.Version});
    LogInfo("Writing to Cloud: " + key, WriteCloudColor);
    // Stamped before the outcome is known, so a write that fails starts the cooldown too.
    _lastCloudWriteTimestamps = TrustedTime::Timestamp();
    bool firstAttempt = false;
    // Stored before the request leaves, so the history knows of this copy even when no answer
    // arrives.
    EditHistory(key, [&](RecordHistory& history) { firstAttempt = history.NoteSent(storableObject.Data); });

    try {
        const TavrinHttp::StorageObjectAcks reply = co_await _tavrin->RequireClient().WriteStorageObjectsAsync(request);
        if (!reply.acks.empty()) {
            // Comes before onComplete, so the callback already finds the new version. The version
            // stays recorded even if the callback then throws.
            UpdateLastSeenVersion(key, reply.acks.front().version.value_or(""), storableObject.Data);
            onComplete(reply.acks.front());
            co_return;
        }
        LogError("Failed to write object, no acks received for : " + key);
    } catch (const std::exception& error) {
        const ApiResponseException* refusal = AsErrorReply(error);
        // A refusal says nothing of an earlier write of the same copy that had no answer: it may be what moved
        // the version on.
        if (refusal != nullptr && firstAttempt)
            EditHistory(key, [&](RecordHistory& history) { history.NoteRefused(storableObject.Data); });
        // This code is taken to mean that the expected version is no longer the cloud's. Returning
        // here keeps onError from being called as well.
        if (refusal != nullptr && refusal->grpcStatusCode == ::Tavrin::GrpcStatusCode::INVALID_ARGUMENT) {
            onVersionMismatch(key);
            co_return;
        }
        LogError(std::string("Failed to write. ") + error.what());
    }
    // Every other failure ends here: no acknowledgement, a different refusal, no reply, or an
    // onComplete that threw.
    onError(key);
}

Task<> TavrinStorage::ReadFromCloud(std::vector<std::string> dataKeys,
                                    Delegate<void(const StorageObjects&)> onReadCompleted, Callback onError) {
    TavrinHttp::ReadStorageObjectsRequest request;
    for (const std::string& key : dataKeys) {
        request.object_ids.push_back({.collection = CollectionName, .key = key, .user_id = _tavrin->UserId()});
        LogInfo("Reading from Cloud " + key, ReadCloudColor);
    }
    _lastCloudReadTimestamps = TrustedTime::Timestamp();

    try {
        const TavrinHttp::StorageObjects reply = co_await _tavrin->RequireClient().ReadStorageObjectsAsync(request);
        // Runs inside the try, so an exception from the callback is logged for each key and leads
        // to onError.
        onReadCompleted(reply.objects);
        co_return;
    } catch (const std::exception& error) {
        for (const std::string& key : dataKeys) LogError("Failed to read object. " + key + " Reason: " + error.what());
        if (const ApiResponseException* refusal = AsErrorReply(error))
            LogError("error code: " + EnumName(refusal->grpcStatusCode));
    }
    onError();
}

bool TavrinStorage::IsOnline() const { return Service<Device>().IsOnline() && _tavrin->IsUserAuthenticated(); }

// Being online is required even with force. After a write at 100, the answer without force is
// false at 114 and true at 115.
bool TavrinStorage::CanWriteToCloud(bool force) const {
    return IsOnline() &&
           (force || TrustedTime::Timestamp() - _lastCloudWriteTimestamps >= WriteToCloudCooldownInSeconds);
}

bool TavrinStorage::CanReadFromCloud(bool force) const {
    return IsOnline() &&
           (force || TrustedTime::Timestamp() - _lastCloudReadTimestamps >= ReadFromCloudCooldownInSeconds);
}

std::string TavrinStorage::GetLastSeenVersion(const std::string& dataKey) const {
    return Service<Preferences>().GetString(PreferenceKey(LastSeenDataVersionsPrefix, dataKey));
}

void TavrinStorage::UpdateLastSeenVersion(const std::string& dataKey, const std::string& version,
                                          std::string_view value) {
    Service<Preferences>().SetString(PreferenceKey(LastSeenDataVersionsPrefix, dataKey), version);
    // The history is rebuilt: untouchedForm is carried over, owner becomes the current user, and
    // the rest returns to its defaults. NoteSeen has to follow, or the rebuilding would wipe out
    // what it notes.
    EditHistory(dataKey, [&](RecordHistory& history) {
        history = {.untouchedForm = history.untouchedForm, .owner = _tavrin->UserId()};
        history.NoteSeen(!version.empty(), value);
    });
}

std::int64_t TavrinStorage::GetLastSavedUnixTime(const std::string& dataKey) const {
    const std::string text = Service<Preferences>().GetString(PreferenceKey(LastSavedTimestampPrefix, dataKey), "0");
    // "0" stands for never saved, so storing a time of 0 reads back as the present.
    if (text == "0") return DeviceTime();
    std::istringstream stream(text);
    std::int64_t time = 0;
    std::string rest;
    // The whole text must be one number: "1700" gives 1700, while "12x" and "17 5" give 0, the age
    // of a very old save.
    return stream >> time && !(stream >> rest) ? time : 0;
}

void TavrinStorage::UpdateLastSavedUnixTime(const std::string& dataKey, std::int64_t unixTime) {
    Service<Preferences>().SetString(PreferenceKey(LastSavedTimestampPrefix, dataKey), std::to_string(unixTime));
}

// A history that is absent or cannot be read becomes a default one, so callers need no error path.
RecordHistory TavrinStorage::GetHistory(const std::string& dataKey) const {
    try {
        return FromJson<RecordHistory>(
            Json::Parse(Service<Preferences>().GetString(PreferenceKey(HistoryPrefix, dataKey), "{}")));
    } catch (const JsonError&) {
        return {};
    }
}

// Reads, edits and writes back the whole history. An edit must not call EditHistory for the same
// key, because the outer write would overwrite the inner one.
void TavrinStorage::EditHistory(const std::string& dataKey, FunctionRef<void(RecordHistory&)> edit) {
    RecordHistory history = GetHistory(dataKey);
    edit(history);
    Service<Preferences>().SetString(PreferenceKey(HistoryPrefix, dataKey), ToJson(history).Dump());
}

bool TavrinStorage::AwaitsCloudCopy(const std::string& dataKey) const {
    const RecordHistory history = GetHistory(dataKey);
    const std::string userId = _tavrin->UserId();
    // Two accounts differ only when both are known: owner "u1" with user "u2" waits, but an empty
    // owner or a signed-out user does not.
    return history.fileLost || (!history.owner.empty() && !userId.empty() && history.owner != userId);
}

// Being static, it cannot hide the device id; callers must do so first, as WriteToLocal does with
// its path.
void TavrinStorage::LogInfo(const std::string& message, std::string_view color) {
    TavrinLog::LogInfo(std::string(StorageTag) + " " + TavrinLog::GetColoredText(message, color));
}

std::string TavrinStorage::PreferenceKey(const char* prefix, const std::string& dataKey) const {
    return prefix + dataKey + "_" + _tavrin->DeviceId();
}

void TavrinStorage::LogError(const std::string& message) const { TavrinLog::LogError(_tavrin->HideDeviceId(message)); }

}  // namespace Zarnik::Tavrin::Storage
