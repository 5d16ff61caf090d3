/*
 * Links, unlinks and signs in by means of the platform's Google sign-in. Link and Authenticate
 * take the same two steps, EnsureLogin and then a code from GetServerToken, and send nothing to
 * the backend if either step fails. They differ in the client: Link uses the server's current one,
 * Authenticate a new one.
 */
#include "backend/accounts/google_provider.hpp"

#include "backend/records/accounts.hpp"
#include "backend/records/common.hpp"
#include "backend/rest/tavrin_http_client.hpp"
#include "backend/server/tavrin_server.hpp"
#include "engine/platform/game_services.hpp"

using namespace engine;

DESCRIBE(Zarnik::Tavrin::AuthProviders::GooglePlayAuthProvider) {}

namespace Zarnik::Tavrin::AuthProviders {

using namespace Server;

GooglePlayAuthProvider::GooglePlayAuthProvider(TavrinServer& tavrin)
    : TavrinAuthProvider(
          tavrin, {"Google Play Games", "Successfully linked Google Play Games!", "Google Play Games unlinked"}) {}

Task<LinkResult> GooglePlayAuthProvider::Link() {
    TavrinLog::LogInfo("Linking Google Play Games");
    if (!co_await EnsureLogin()) co_return LinkResult::Fail;

    const std::string code = co_await GetServerToken();
    if (code.empty()) {
        TavrinLog::LogError("Server token is null or empty.");
        co_return LinkResult::Fail;
    }
    // Looked up only after both awaits, so a client that went away while the player was signing in
    // gives Fail and not a null dereference.
    if (!Tavrin.Client()) {
        TavrinLog::LogError("Tavrin or Tavrin.Client is null before LinkGoogleAsync");
        co_return LinkResult::Fail;
    }
    co_return co_await FinishLink(Tavrin.Client()->LinkGoogleAsync({.code = code}));
}

Task<bool> GooglePlayAuthProvider::Unlink() {
    // Needs neither EnsureLogin nor GetServerToken, so unlinking does not start a Google sign-in.
    co_return co_await FinishUnlink(Tavrin.RequireClient().UnlinkGoogleAsync({.code = ""}));
}

Task<ClientPtr> GooglePlayAuthProvider::Authenticate() {
    if (!co_await EnsureLogin()) co_return nullptr;
    const std::string code = co_await GetServerToken();
    // A null client is how this method reports failure; no client is requested until there is a
    // code to send.
    if (code.empty()) co_return nullptr;

    const ClientPtr client = Tavrin.NewClient();
    const TavrinHttp::AccountGoogle account{.code = code};
    co_return co_await FinishSignIn(client, client->AuthenticateGoogleAsync({.account = account, .create = false}));
}

Task<bool> GooglePlayAuthProvider::EnsureLogin() {
    GoogleSignIn& google = Service<GoogleSignIn>();
    // A player who is already signed in passes without a second sign-in request.
    if (google.IsSignedIn()) co_return true;

    const GoogleSignInStatus status = co_await google.SignIn();
    if (status == GoogleSignInStatus::Success) co_return true;
    TavrinLog::LogError("[GooglePlayAuthProvider.EnsureLogin] Failed to login with Google Play Games. -> " +
                        EnumName(status));
    co_return false;
}

// Hands on the service's own task and checks nothing itself, so callers run EnsureLogin first and
// test the result for an empty string.
Task<std::string> GooglePlayAuthProvider::GetServerToken() { return Service<GoogleSignIn>().RequestServerCode(); }

void GooglePlayAuthProvider::OnLinkUnanswered(const std::exception& failure) {
    TavrinLog::LogError("Unexpected error: " + TavrinLog::Describe(failure));
}

}  // namespace Zarnik::Tavrin::AuthProviders
