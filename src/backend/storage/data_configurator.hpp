#pragma once

#include "backend/server/account_merge.hpp"
#include "backend/storage/server_base_data.hpp"

namespace Zarnik::Tavrin::Managers {
class TavrinManager;
}

namespace Zarnik::Tavrin::Data {

/// The game's side of the data system, given to the backend manager at its start.
class IDataConfigurator {
public:
    virtual ~IDataConfigurator() = default;

    /// Calls the manager's `CreateData` once for each record type.
    virtual void InstallData(Managers::TavrinManager& tavrinManager) = 0;
    /// Asks the player which account to keep. The merge waits for the callback, however long it takes.
    virtual void OpenCloudSaveSelectAccountPopUp(const Records& otherData, Server::MergeChoice closeCallback) = 0;
    /// Restarts the game after a change of account.
    virtual void ReloadGame() = 0;
    /// The first load after a start has finished. `isReloading` when a change of account caused that start.
    virtual void OnDataLoaded(bool isReloading) = 0;
};

/// Stands in when the game gives no configurator. It logs each call as an error, and cancels a merge.
class DummyDataConfig : public IDataConfigurator {
public:
    void InstallData(Managers::TavrinManager& tavrinManager) override;
    void OpenCloudSaveSelectAccountPopUp(const Records& otherData, Server::MergeChoice closeCallback) override;
    void ReloadGame() override;
    void OnDataLoaded(bool isReloading) override;
};

}  // namespace Zarnik::Tavrin::Data
