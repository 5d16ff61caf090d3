// The manager's account: who the player is, signing in, choosing between two accounts, and leaving one.

#include "backend/accounts/apple_provider.hpp"
#include "backend/accounts/email_provider.hpp"
#include "backend/accounts/google_provider.hpp"
#include "backend/accounts/tavrin_manager.hpp"
#include "backend/records/accounts.hpp"
#include "backend/rest/tavrin_http_client.hpp"
#include "backend/server/tavrin_server.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/guid.hpp"
#include "engine/platform/stores.hpp"
#include "publisher/brelkit.hpp"

#include <algorithm>

using namespace engine;

namespace Zarnik::Tavrin::Managers {
namespace {

using namespace AuthProviders;
using Server::AccountMergeOption;
using Utils::ELoginType;

// The id is stored on the device under this key; with another key, existing installations would be
// given a new id.
constexpr const char* kZarnikIdKey = "ZarnikID";

}  // namespace

// Tries the cached copy, then the stored preference, and makes a GUID only when both are empty.
// SetZarnikID saves the new id, so the next run stops at the preference. The returned reference is
// to the cache and changes with the next SetZarnikID.
const std::string& TavrinManager::ZarnikID() {
    if (_cachedZarnikID.empty()) _cachedZarnikID = Service<Preferences>().GetString(kZarnikIdKey);
    if (_cachedZarnikID.empty()) SetZarnikID(NewGuid());
    return _cachedZarnikID;
}

void TavrinManager::SetZarnikID(std::string id) {
    _cachedZarnikID = std::move(id);
    Service<Preferences>().SetString(kZarnikIdKey, _cachedZarnikID);
}

std::string TavrinManager::UserId() const { return m_TavrinServer ? m_TavrinServer->UserId() : ""; }

// Returns the member list itself, so a caller can edit it; the server sees the change at the next
// StartServer.
std::vector<ELoginType>& TavrinManager::GetSupportedPlatformLoginTypes() {
    const std::string platform = Application::PlatformName();
    if (platform == "Android") return _AndroidSupportedProviders;
    return platform == "iOS" ? _iOSSupportedProviders : _debugSupportedProviders;
}

// Makes new provider objects on each call. IsLoggedIn and LogOut use such short-lived objects, so
// they depend on the linked mark being kept outside the provider.
Server::ProviderList TavrinManager::GetSupportedPlatformAuthProviders() {
    Server::ProviderList providers;
    for (const ELoginType type : GetSupportedPlatformLoginTypes()) {
        providers.push_back(Utils::TavrinUtils::ToTavrinAuthProvider(type, *m_TavrinServer));
    }
    return providers;
}

bool TavrinManager::IsLoggedIn() {
    return std::ranges::any_of(GetSupportedPlatformAuthProviders(), &Server::TavrinAuthProvider::IsLinked);
}

// The credentials go to the provider that the server holds, because LinkProvider uses that one.
// StartServer must therefore have run with Email in this platform's list.
void TavrinManager::SetEmailCredentials(std::string email, std::string pass) {
    // Without the provider, the `LogIn` that follows says so.
    if (const auto provider = m_TavrinServer->GetAuthProvider<EmailPasswordAuthProvider>()) {
        provider->SetEmailAndPassword(std::move(email), std::move(pass));
    }
}

Task<bool> TavrinManager::LogIn(ELoginType type) {
    Account::TavrinAccountMergeHandler* const handler = m_TavrinAccountMergeHandler.get();
    // Set at each login because every StartServer makes a new handler, whose delegate is empty and
    // would cancel a merge. Before the first start there is no handler, and null is passed on.
    if (handler != nullptr) handler->OnMergeConflict = {this, &TavrinManager::OnMergeConflict};

    bool linked = false;
    switch (type) {
        case ELoginType::Apple: linked = co_await m_TavrinServer->LinkProvider<AppleAuthProvider>(handler); break;
        case ELoginType::Google: linked = co_await m_TavrinServer->LinkProvider<GooglePlayAuthProvider>(handler); break;
        case ELoginType::Email:
            linked = co_await m_TavrinServer->LinkProvider<EmailPasswordAuthProvider>(handler);
            break;
    }
    // Only locals are used after the await, since a merge in favour of the other account may have
    // ended this manager by then.
    if (linked) Brelkit::TrackCustomEvent("log_in", {}, "custom", {Brelkit::AnalyticsProvider::ZarnikAnalytics});
    co_return linked;
}

void TavrinManager::OnMergeConflict(const std::string&, const Data::Records& otherData,
                                    const Server::MergeChoice& closeCallback) {
    const int score = GetArbitratingWeight(otherData);
    Log::Info("Merge conflict score: {}", score);
    // With a limit of 50, a score of 30 or -30 asks the player, while -80 keeps the other account
    // and 80 the current one. The default limit is the largest int, so only a score clamped to
    // that size is decided without asking.
    if (std::abs(score) < _maxMergeConflictWeight)
        return m_DataConfigurator->OpenCloudSaveSelectAccountPopUp(otherData, closeCallback);

    const AccountMergeOption decision = score < 0 ? AccountMergeOption::KeepOther : AccountMergeOption::KeepCurrent;
    Log::Info("Merge conflict {}! ", EnumName(decision));
    closeCallback(decision);
}

// Below zero favours the other account.
int TavrinManager::GetArbitratingWeight(const Data::Records& otherData) const {
    // Summing in 64 bits keeps several large weights from overflowing. The lower bound is -kLimit
    // and not the smallest int, whose std::abs would overflow in OnMergeConflict.
    constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
    std::int64_t score = 0;
    for (const Data::Record& other : otherData) {
        const std::int64_t weight = other->GetArbitratingWeight();
        // The lookup finds a local record because GetServerData builds only types that are loaded
        // here. A tie counts for the current account: with weights 10 where the other is ahead, 3
        // where they are equal and 4 where the current is ahead, the score is -10 + 3 + 4 = -3.
        const bool otherIsAhead = other->CompareTo(*m_DataManager->GetData(other->GetType())) >= 1;
        score += otherIsAhead ? -weight : weight;
    }
    return static_cast<int>(std::clamp(score, -kLimit, kLimit));
}

void TavrinManager::OnAccountsMerged(AccountMergeOption decision) {
    if (decision != AccountMergeOption::KeepOther) return;
    // Must come before LeaveAccount, which frees both the handler that holds the chosen objects
    // and the data manager that writes them.
    m_TavrinAccountMergeHandler->KeepOtherAccountsData();
    LeaveAccount();
}

void TavrinManager::LogOut() {
    // Before the first start the server knows no providers.
    for (const auto& provider : GetSupportedPlatformAuthProviders()) provider->SetUnlinked();
    // Records and user data are cleared while their owners still exist; LeaveAccount comes last
    // because it frees the data manager and stops the server.
    if (m_DataManager) m_DataManager->ClearData();
    m_TavrinServer->ClearUserData();
    LeaveAccount();
}

void TavrinManager::DeleteAccountAndRestart(Delegate<void(int, const std::string&)> onResponseError,
                                            Delegate<void(const std::exception&)> onGenericError) {
    // The callbacks below are bound to the connection, so a reply for an account that has since
    // been left is dropped.
    const Handle connection = m_TavrinServer->Connection();
    if (!connection) return onGenericError(std::logic_error("The backend has not been started"));

    const Callback logOut(this, &TavrinManager::LogOut);
    // The local log-out runs only in the success callback, so a refusal or another failure leaves
    // the player signed in and reaches the matching error callback.
    m_TavrinServer->Client()->DeleteAccount(
        {}, {connection, [logOut](const auto&) { logOut(); }},
        {connection,
         [onResponseError](const auto& refusal) { onResponseError(refusal.httpStatusCode, refusal.what()); }},
        {connection, std::move(onGenericError)});
}

// Whatever could still write for the earlier account goes now, and not with this object at the end of the frame.
void TavrinManager::LeaveAccount() {
    *ReloadingGame = true;
    m_TavrinAccountMergeHandler.reset();
    // From here the save calls on update, pause and quit find null and do nothing, so the old
    // account's records cannot be written again before this object goes.
    m_DataManager.reset();
    // Comes before ReloadGame, because the next manager starts the same server service.
    m_TavrinServer->StopServer();
    ReloadGame();
}

}  // namespace Zarnik::Tavrin::Managers
