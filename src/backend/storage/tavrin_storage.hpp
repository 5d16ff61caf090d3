#pragma once

#include "backend/records/storage.hpp"
#include "backend/storage/encryption_handler.hpp"
#include "backend/storage/record_history.hpp"
#include "engine/core/task.hpp"

namespace Zarnik::Tavrin::Server {
class TavrinServer;
}

namespace Zarnik::Tavrin::Storage {

using StorageObjects = std::vector<TavrinHttp::StorageObject>;

/// One record on its way to the cloud.
struct StorableObject {
    const engine::TypeInfo* Type = nullptr;
    std::string Data;
    /// The version that the writer expects to replace; empty when it has seen none.
    std::string Version;

    const std::string& Key() const { return Type->name; }
};

/// Keeps texts by key in two places, the device's files and the cloud, with the version last seen and the time last
/// saved of each. It knows nothing of record types. Replies to a storage that has been destroyed are dropped.
class TavrinStorage : public engine::Tracked {
public:
    using KeyCallback = engine::Delegate<void(const std::string& key)>;

    static constexpr const char* StorageTag = "<color=cyan>[Storage]</color>";
    static constexpr const char* ReadLocalColor = "green";
    static constexpr const char* WriteLocalColor = "orange";
    static constexpr const char* ReadCloudColor = "lime";
    static constexpr const char* WriteCloudColor = "yellow";
    static constexpr const char* ErrorColor = "red";
    static constexpr const char* CollectionName = "PlayerData";
    static constexpr const char* LocalDataFolderPrefix = "TavrinLocal_";
    static constexpr const char* LastSeenDataVersionsPrefix = "TavrinLastSeenCloudVersions_";
    static constexpr const char* LastSavedTimestampPrefix = "SavedDataTimestamp_";
    static constexpr const char* HistoryPrefix = "TavrinRecordHistory_";
    static constexpr std::int64_t WriteToCloudCooldownInSeconds = 15;
    static constexpr std::int64_t ReadFromCloudCooldownInSeconds = 15;

    /// Without a handler, files hold Base64.
    void Init(Server::TavrinServer& tavrin,
              std::unique_ptr<ITavrinStorageEncryptionHandler> encryptionHandler = nullptr);

    /// A failure is logged and thrown, and leaves the previous file. A text that the file holds already keeps its
    /// save time: saved again, an old copy is no later work.
    void WriteToLocal(const std::string& dataKey, const std::string& data);
    /// The file holds this text.
    bool HoldsLocally(const std::string& dataKey, const std::string& data) const;
    /// Nothing when there is no file; the empty text when it cannot be read.
    std::optional<std::string> ReadFromLocal(const std::string& dataKey);
    void CleanLocalData();
    std::string GetFolderPath() const;
    std::string GetFilePath(const std::string& dataKey) const;

    /// Each ends in one of its callbacks. What the first callback throws counts as a failure too.
    engine::Task<> WriteToCloud(StorableObject storableObject,
                                engine::Delegate<void(const TavrinHttp::StorageObjectAck&)> onComplete,
                                KeyCallback onVersionMismatch, KeyCallback onError);
    engine::Task<> ReadFromCloud(std::vector<std::string> dataKeys,
                                 engine::Delegate<void(const StorageObjects&)> onReadCompleted,
                                 engine::Callback onError);

    bool IsOnline() const;
    /// `force` skips the cooldown.
    bool CanWriteToCloud(bool force = false) const;
    bool CanReadFromCloud(bool force = false) const;

    std::string GetLastSeenVersion(const std::string& dataKey) const;
    /// Also settles whatever the record's history was waiting to learn from the cloud. `value` is that version's.
    void UpdateLastSeenVersion(const std::string& dataKey, const std::string& version, std::string_view value = {});
    /// Now, for a record that was never saved.
    std::int64_t GetLastSavedUnixTime(const std::string& dataKey) const;
    void UpdateLastSavedUnixTime(const std::string& dataKey, std::int64_t unixTime);

    RecordHistory GetHistory(const std::string& dataKey) const;
    void EditHistory(const std::string& dataKey, engine::FunctionRef<void(RecordHistory&)> edit);
    /// The local copy does not descend from what the cloud holds, so it must not be uploaded before a read: its file
    /// was lost, or a merge has moved this device to another account.
    bool AwaitsCloudCopy(const std::string& dataKey) const;

    static void LogInfo(const std::string& message, std::string_view color);

private:
    std::string PreferenceKey(const char* prefix, const std::string& dataKey) const;
    void LogError(const std::string& message) const;

    engine::Handle<Server::TavrinServer> _tavrin;
    std::int64_t _lastCloudWriteTimestamps = 0;
    std::int64_t _lastCloudReadTimestamps = 0;
    std::unique_ptr<ITavrinStorageEncryptionHandler> _encryptionHandler;
};

}  // namespace Zarnik::Tavrin::Storage
