#pragma once

#include "backend/server/account_merge.hpp"
#include "backend/storage/data_manager.hpp"

namespace Zarnik::Tavrin::Account {

/// Reads the other account's records and waits for a choice between the two accounts. Nothing local changes until
/// the server has merged them. The backend manager owns one for each start.
class TavrinAccountMergeHandler : public engine::Tracked, public Server::ITavrinAccountMergeHandler {
public:
    using MergeConflictDelegate = engine::Delegate<void(const std::string& otherUserId, const Data::Records& otherData,
                                                        Server::MergeChoice finishCallback)>;

    explicit TavrinAccountMergeHandler(Data::DataManager& dataManager) : m_DataManager(&dataManager) {}

    /// Only the first choice counts. Without `OnMergeConflict` the merge is cancelled.
    engine::Task<Server::AccountMergeOption> MergeAccounts(Server::ClientPtr currentClient,
                                                           Server::ClientPtr newClient) override;
    engine::Task<TavrinHttp::StorageObjects> LoadStorage(TavrinHttp::TavrinHttpClient& newClient) const;
    /// Skips the objects whose key is no loaded record's.
    Data::Records GetServerData(const TavrinHttp::StorageObjects& newStorage) const;
    /// Replaces the local data by the other account's, once the server has merged in its favour.
    void KeepOtherAccountsData();

    Server::AccountMergeOption SelectedOption() const { return m_SelectedOption; }

    MergeConflictDelegate OnMergeConflict;

private:
    engine::Handle<Data::DataManager> m_DataManager;
    Server::AccountMergeOption m_SelectedOption = Server::AccountMergeOption::KeepCurrent;
    TavrinHttp::StorageObjects _chosenStorage;
};

}  // namespace Zarnik::Tavrin::Account
