/*
 * Puts the choice between two accounts to a delegate and keeps what the choice needs later.
 * MergeAccounts reads the other account's objects with LoadStorage, shows them as records built by
 * GetServerData, and waits. If the other account is chosen, the raw objects stay in _chosenStorage
 * until KeepOtherAccountsData writes them locally.
 */
#include "backend/accounts/merge_handler.hpp"

#include "backend/rest/tavrin_http_client.hpp"
#include "backend/storage/tavrin_storage.hpp"

using namespace engine;

namespace Zarnik::Tavrin::Account {

using Server::AccountMergeOption;

Task<AccountMergeOption> TavrinAccountMergeHandler::MergeAccounts(Server::ClientPtr, Server::ClientPtr newClient) {
    const std::string otherUserId = newClient->Session()->UserId();
    const TavrinHttp::StorageObjects newStorage = co_await LoadStorage(*newClient);
    if (!OnMergeConflict) co_return AccountMergeOption::Cancel;

    // The callback holds the only source, so a question that is thrown away frees this coroutine.
    Task<AccountMergeOption> choice;
    {
        // The block ends this local copy before the await below; if it lived on, a discarded
        // question would leave the coroutine waiting for good.
        const TaskSource<AccountMergeOption> source;
        choice = source.GetTask();
        OnMergeConflict(otherUserId, GetServerData(newStorage),
                        [source](AccountMergeOption option) { source.Complete(option); });
    }
    m_SelectedOption = co_await choice;
    if (m_SelectedOption == AccountMergeOption::KeepOther) _chosenStorage = newStorage;
    co_return m_SelectedOption;
}

Task<TavrinHttp::StorageObjects> TavrinAccountMergeHandler::LoadStorage(TavrinHttp::TavrinHttpClient& newClient) const {
    TavrinHttp::ReadStorageObjectsRequest request;
    // Asks for one object for each local record, under the same key but with the other account's
    // user id, so newClient must have a session.
    for (const Data::Record& record : m_DataManager->DataByTypes()) {
        request.object_ids.push_back({.collection = Storage::TavrinStorage::CollectionName,
                                      .key = record->Key(),
                                      .user_id = newClient.Session()->UserId()});
    }
    return newClient.ReadStorageObjectsAsync(request);
}

Data::Records TavrinAccountMergeHandler::GetServerData(const TavrinHttp::StorageObjects& newStorage) const {
    const Data::Records loaded = m_DataManager->DataByTypes();
    Data::Records records;
    for (const TavrinHttp::StorageObject& object : newStorage.objects) {
        for (const Data::Record& own : loaded) {
            // The local record with the same key supplies the type to parse the value as. With
            // local keys A and B and server objects B and C, the result is one record, B.
            if (object.key == own->Key())
                records.push_back(Data::DataManager::CreateFromRawData(own->GetType(), object.value.value_or("")));
        }
    }
    return records;
}

void TavrinAccountMergeHandler::KeepOtherAccountsData() {
    // The exchange empties the member, so the objects are handed over once and a second call would
    // pass an empty list.
    m_DataManager->ClearOldDataAndWriteNewOne(std::exchange(_chosenStorage, {}).objects);
}

}  // namespace Zarnik::Tavrin::Account
