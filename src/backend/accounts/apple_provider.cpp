/*
 * Signs the player in to the game server with an Apple identity token, and links or unlinks that
 * identity. Link and Authenticate both go through EnsureLogin first. A login hands back only a
 * status; the credential itself goes into the preferences, and the server calls read the token
 * from there. Init hooks the provider to the timer so that Apple's sign-in is updated, and Dispose
 * takes that hook away.
 */
#include "backend/accounts/apple_provider.hpp"

#include "backend/records/accounts.hpp"
#include "backend/records/common.hpp"
#include "backend/rest/tavrin_http_client.hpp"
#include "backend/server/tavrin_server.hpp"
#include "backend/server/tavrin_timer.hpp"
#include "backend/wire/encoding.hpp"
#include "engine/platform/stores.hpp"
#include "publisher/trusted_time.hpp"

using namespace engine;

DESCRIBE(Zarnik::Tavrin::AuthProviders::AppleAuthProvider) {}

namespace Zarnik::Tavrin::AuthProviders {

using namespace Server;

namespace {

std::string SavedToken() { return Service<Preferences>().GetString(AppleAuthProvider::AppleTokenKey); }

// Both keys go together, since CheckLoginState accepts the id and the token only as a pair.
void ForgetCredential() {
    Service<Preferences>().DeleteKey(AppleAuthProvider::AppleUserIdKey);
    Service<Preferences>().DeleteKey(AppleAuthProvider::AppleTokenKey);
}

// The token still holds at the very second it expires: with exp 1000 it passes at 1000 and fails
// at 1001. One that cannot be parsed counts as expired, so the player is led to a new login
// instead of an error.
bool SavedTokenHolds() {
    try {
        // The leading colons matter: inside Zarnik::Tavrin the plain name would mean that inner
        // namespace.
        return FromJson<AppleToken>(::Tavrin::JwtUnpack(SavedToken())).exp >= Zarnik::Utils::TrustedTime::Timestamp();
    } catch (const JsonError&) {
        TavrinLog::LogError("Failed to parse saved token");
        return false;
    }
}

// With the saved pair gone, the next EnsureLogin cannot succeed on it and has to get a new
// credential.
void OnCredentialsRevoked(const std::string& text) {
    TavrinLog::LogWarning("Apple credentials revoked! " + text);
    ForgetCredential();
}

void LogFailure(const char* line, const AppleError& error) {
    TavrinLog::LogError(fmt::format("{} {} {}", line, EnumName(error.code), error.what()));
}

}  // namespace

AppleAuthProvider::AppleAuthProvider(TavrinServer& tavrin)
    : TavrinAuthProvider(tavrin, {"Apple", "Successfully linked Apple!", "Apple unlinked"}) {}

void AppleAuthProvider::Init() {
    AppleSignIn& apple = Service<AppleSignIn>();
    // Returning here leaves both callbacks unregistered. EnsureLogin tests for support again, so a
    // later Link or Authenticate fails without calling Apple.
    if (!apple.IsSupported()) return TavrinLog::LogWarning("AppleAuth: platform not supported");
    Tavrin.Timer()->UpdateCallback({this, &AppleAuthProvider::OnUpdate});
    apple.onCredentialsRevoked.Add({this, OnCredentialsRevoked});
}

Task<LinkResult> AppleAuthProvider::Link() {
    // Cancelling is kept apart from failure, so that the caller can tell a player's choice from an
    // error.
    const AppleSignInStatus status = co_await EnsureLogin();
    if (status == AppleSignInStatus::Failure) co_return LinkResult::Fail;
    if (status == AppleSignInStatus::Canceled) co_return LinkResult::Cancel;
    // The token is read only now, because EnsureLogin may just have replaced it.
    co_return co_await FinishLink(Tavrin.RequireClient().LinkAppleAsync({.token = SavedToken()}));
}

Task<bool> AppleAuthProvider::Unlink() {
    co_return co_await FinishUnlink(Tavrin.RequireClient().UnlinkAppleAsync({.token = ""}));
}

Task<ClientPtr> AppleAuthProvider::Authenticate() {
    // Failure and cancelling look the same to the caller here: both give a null client.
    if (co_await EnsureLogin() != AppleSignInStatus::Success) co_return nullptr;
    const ClientPtr client = Tavrin.NewClient();
    const TavrinHttp::AccountApple account{.token = SavedToken()};
    co_return co_await FinishSignIn(client, client->AuthenticateAppleAsync({.account = account, .create = false}));
}

void AppleAuthProvider::Dispose() {
    // The timer may be null by now. The pair must match the one given in Init, or the update would
    // not be found.
    if (Tavrin.Timer()) Tavrin.Timer()->CancelCallback({this, &AppleAuthProvider::OnUpdate});
}

// Stops at the first step that succeeds. The first two steps' other results are dropped, so a
// cancelled quick login still leads to the full one, and only that last step's Canceled or Failure
// reaches the caller.
Task<AppleSignInStatus> AppleAuthProvider::EnsureLogin() {
    if (!Service<AppleSignIn>().IsSupported()) co_return AppleSignInStatus::Failure;
    if (co_await CheckLoginState() == AppleSignInStatus::Success) co_return AppleSignInStatus::Success;
    if (co_await AttemptQuickLogin() == AppleSignInStatus::Success) co_return AppleSignInStatus::Success;
    co_return co_await SignInWithApple();
}

Task<AppleSignInStatus> AppleAuthProvider::CheckLoginState() {
    const Preferences& preferences = Service<Preferences>();
    // With either half missing there is nothing to verify, so Apple is not asked.
    if (!preferences.HasKey(AppleUserIdKey) || !preferences.HasKey(AppleTokenKey)) co_return AppleSignInStatus::Failure;

    const bool authorised = co_await CheckCredentialStatusForUserId(preferences.GetString(AppleUserIdKey));
    // Both must be true: Apple still accepts the user, and the token has not run out. The token is
    // parsed only after the first has passed.
    if (authorised && SavedTokenHolds()) co_return AppleSignInStatus::Success;
    // Reached as well when the question to Apple failed, since that counts as not authorised.
    ForgetCredential();
    co_return AppleSignInStatus::Failure;
}

// The id is taken by value, so the coroutine holds its own copy while it is suspended.
Task<bool> AppleAuthProvider::CheckCredentialStatusForUserId(std::string appleUserId) {
    try {
        const AppleCredentialState state = co_await Service<AppleSignIn>().GetCredentialState(appleUserId);
        if (state == AppleCredentialState::Revoked || state == AppleCredentialState::NotFound) {
            // Removing the id is enough to make the saved pair incomplete.
            Service<Preferences>().DeleteKey(AppleUserIdKey);
        }
        // A transferred id belongs to the app's previous owner, so the player signs in anew.
        co_return state == AppleCredentialState::Authorized;
    } catch (const AppleError& error) {
        LogFailure("Error while trying to get credential state for AppleID", error);
        co_return false;
    }
}

Task<AppleSignInStatus> AppleAuthProvider::AttemptQuickLogin() {
    // Not a coroutine itself: it passes the login on unawaited, and FinishLogin awaits it and
    // handles its errors.
    return FinishLogin(Service<AppleSignIn>().QuickLogin(), "Quick Apple Login Failed");
}

Task<AppleSignInStatus> AppleAuthProvider::SignInWithApple() {
    return FinishLogin(Service<AppleSignIn>().Login(AppleSignIn::LoginOptions::IncludeEmail),
                       "Sign in with Apple failed");
}

Task<AppleSignInStatus> AppleAuthProvider::FinishLogin(Task<std::optional<AppleIdCredential>> login,
                                                       const char* failureLine) {
    try {
        // The await has to be inside the try, because a failed login throws its AppleError here. A
        // login that ends without a credential does not throw; it is logged below and counts as
        // Failure.
        if (const std::optional<AppleIdCredential> credential = co_await login) {
            SetCredential(*credential);
            co_return AppleSignInStatus::Success;
        }
        TavrinLog::LogError("Failed to retrieve Apple id credential");
    } catch (const AppleError& error) {
        LogFailure(failureLine, error);
        // Of all the errors only this one has a status of its own; the rest fall through to
        // Failure.
        if (error.code == AppleErrorCode::Canceled) co_return AppleSignInStatus::Canceled;
    }
    co_return AppleSignInStatus::Failure;
}

void AppleAuthProvider::SetCredential(const AppleIdCredential& appleId) {
    TavrinLog::LogInfo("Apple token obtained for " + appleId.userId);
    // Overwrites the former pair, so the preferences hold one credential at a time.
    Service<Preferences>().SetString(AppleUserIdKey, appleId.userId);
    Service<Preferences>().SetString(AppleTokenKey, appleId.identityToken);
}

void AppleAuthProvider::OnUpdate() { Service<AppleSignIn>().Update(); }

}  // namespace Zarnik::Tavrin::AuthProviders
