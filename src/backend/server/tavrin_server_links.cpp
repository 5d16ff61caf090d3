// Linking providers, and merging the two accounts that a link can bring together.
//
// A stop destroys the providers, which drops whatever awaits one of them here. Only the waits for the merge handler
// and the merge request have to look whether the connection is still the one they began on.

#include "backend/records/accounts.hpp"
#include "backend/rest/tavrin_http_client.hpp"
#include "backend/server/tavrin_server.hpp"
#include "engine/core/log.hpp"

using namespace engine;

namespace Zarnik::Tavrin::Server {

Handle<TavrinAuthProvider> TavrinServer::FindProvider(const TypeInfo& type) const {
    for (const auto& provider : _authProviders) {
        if (provider->GetType().Is(type)) return provider.get();
    }
    return nullptr;
}

Handle<TavrinAuthProvider> TavrinServer::RequireProvider(const TypeInfo& type) const {
    const Handle<TavrinAuthProvider> provider = FindProvider(type);
    if (!provider) TavrinLog::LogError("Auth Provider not found: " + type.name);
    return provider;
}

Task<bool> TavrinServer::UntilStopped(const Task<bool>& operation) {
    std::erase_if(_operations, [](const TaskSource<bool>& other) { return other.GetTask().IsDone(); });
    const TaskSource<bool> outcome = _operations.emplace_back();
    operation.Then([outcome](const Task<bool>& done) {
        if (done.Error()) {
            outcome.Fail(done.Error());
        } else {
            outcome.Complete(done.Result());
        }
    });
    return outcome.GetTask();
}

Task<bool> TavrinServer::Link(const TypeInfo& type, Handle<ITavrinAccountMergeHandler> mergeHandler) {
    const Handle<TavrinAuthProvider> provider = RequireProvider(type);
    if (!provider) co_return false;
    const bool wasLinked = provider->IsLinked();

    LinkResult result = LinkResult::Fail;
    try {
        result = co_await provider->Link();
        if (result == LinkResult::AnotherAccountAlreadyExists) result = co_await Merge(provider, mergeHandler);
    } catch (const std::exception& error) {
        TavrinLog::LogError(fmt::format("Failed to link with {}\n: {}", type.name, error.what()));
        result = LinkResult::Fail;
    }
    // The request may have got through although its reply did not. A link from before is not this call's to undo.
    if (result == LinkResult::Fail && provider && !wasLinked) co_await provider->Unlink();
    co_return result == LinkResult::Success;
}

// Ends with `Fail` when the link has to be undone, and with `Cancel` when there is nothing to undo.
Task<LinkResult> TavrinServer::Merge(Handle<TavrinAuthProvider> provider,
                                     Handle<ITavrinAccountMergeHandler> mergeHandler) {
    const Handle connection = Connection();
    const ClientPtr other = co_await provider->Authenticate();
    if (!connection || !other || !other->Session()) co_return LinkResult::Cancel;

    const AccountMergeOption decision = co_await mergeHandler->MergeAccounts(_client, other);
    if (!connection) co_return LinkResult::Cancel;
    if (decision == AccountMergeOption::Cancel) co_return LinkResult::Fail;

    const bool merged = co_await SendMerge(decision, other);
    if (!connection) co_return LinkResult::Cancel;
    if (!merged) co_return LinkResult::Fail;

    provider->SetLinked();
    // A subscriber may stop the server, and that must not turn this success into a failure.
    std::vector<TaskSource<bool>> operations = std::exchange(_operations, {});
    if (decision == AccountMergeOption::KeepOther) {
        Connect(other);
        SessionCreated(Origin::Fresh);
    }
    Guarded("a subscriber of the account merge", [&] { OnAccountMerged.Raise(decision); });
    _operations.insert(_operations.end(), operations.begin(), operations.end());
    co_return LinkResult::Success;
}

// The account that is kept sends the request, and names the other by its token.
Task<bool> TavrinServer::SendMerge(AccountMergeOption decision, ClientPtr other) {
    const bool keepCurrent = decision == AccountMergeOption::KeepCurrent;
    TavrinHttp::TavrinHttpClient& kept = keepCurrent ? *_client : *other;
    const std::shared_ptr<::Tavrin::ISession> given = (keepCurrent ? other : _client)->Session();
    try {
        if (!given) throw std::logic_error("The account has no session");
        co_await kept.MergeAccountAsync({.from_account_session_token = given->AuthToken()});
    } catch (const std::exception& error) {
        TavrinLog::LogError(
            fmt::format("Can't merge accounts. Decision was {} Error: {}", EnumName(decision), error.what()));
        co_return false;
    }
    co_return true;
}

Task<bool> TavrinServer::Unlink(const TypeInfo& type) {
    const Handle<TavrinAuthProvider> provider = RequireProvider(type);
    if (!provider) co_return false;
    try {
        co_return co_await provider->Unlink();
    } catch (const std::exception& error) {
        TavrinLog::LogError(fmt::format("Failed to unlink with {}\n: {}", type.name, error.what()));
        co_return false;
    }
}

}  // namespace Zarnik::Tavrin::Server
