#pragma once

#include "backend/storage/storage_writer.hpp"

namespace Zarnik::Tavrin::Data {

/// The data manager's handle on the storage, the reader and the writer, which it owns.
class TavrinDataHandler {
public:
    explicit TavrinDataHandler(Server::TavrinServer& server);

    void Load(const Slots& datas, const engine::Callback& onComplete);
    void Save(const Slots& datas) { _pipeline->m_Writer.Save(datas); }
    void Tick() { _pipeline->m_Writer.Tick(); }
    /// Empties the cloud queue and drops every reply that is still on its way.
    void Dispose();

    static Record CreateFromRawData(const engine::TypeInfo& type, const std::string& rawData);
    /// Makes the objects the local copies of the installed records, as if they had been synchronised long ago. An
    /// object with any other key is ignored.
    void WriteLocalData(const Storage::StorageObjects& objects, const Slots& installed);
    void CleanLocalData();

    /// Set by the data manager.
    ReplaceRecord onCloudCopyWon;

private:
    struct Pipeline {
        Pipeline(Server::TavrinServer& server, const ReplaceRecord& replace);

        Storage::TavrinStorage m_TavrinStorage;
        DataWriter m_Writer;
        DataReader m_Reader;
    };

    void WriteLocalCopy(const engine::TypeInfo& type, const TavrinHttp::StorageObject& object);

    Server::TavrinServer& _server;
    std::unique_ptr<Pipeline> _pipeline;
};

}  // namespace Zarnik::Tavrin::Data
