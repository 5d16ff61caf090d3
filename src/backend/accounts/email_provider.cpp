/*
 * Holds an address and a password in memory and sends them to the server to link, unlink or sign
 * in. SetEmailAndPassword has to run first: Link and Unlink stop before any request while either
 * value is empty. The replies go through the base class's Finish calls, which give the results.
 */
#include "backend/accounts/email_provider.hpp"

#include "backend/records/accounts.hpp"
#include "backend/records/common.hpp"
#include "backend/rest/tavrin_http_client.hpp"
#include "backend/server/tavrin_server.hpp"

using namespace engine;

DESCRIBE(Zarnik::Tavrin::AuthProviders::EmailPasswordAuthProvider) {}

namespace Zarnik::Tavrin::AuthProviders {

using namespace Server;

EmailPasswordAuthProvider::EmailPasswordAuthProvider(TavrinServer& tavrin)
    : TavrinAuthProvider(tavrin, {"email/password", "Succesfully linked with email/password!", "Email unlinked"}) {}

void EmailPasswordAuthProvider::SetEmailAndPassword(std::string email, std::string password) {
    _email = std::move(email);
    _password = std::move(password);
}

Task<LinkResult> EmailPasswordAuthProvider::Link() {
    if (!CheckCredentials()) co_return LinkResult::Fail;
    co_return co_await FinishLink(Tavrin.RequireClient().LinkEmailAsync({_email, _password}));
}

Task<bool> EmailPasswordAuthProvider::Unlink() {
    if (!CheckCredentials()) co_return false;
    // Runs before the request is sent, so it does not wait for the server's answer.
    SetUnlinked();
    co_return co_await FinishUnlink(Tavrin.RequireClient().UnlinkEmailAsync({_email, _password}));
}

Task<ClientPtr> EmailPasswordAuthProvider::Authenticate() {
    // Sign-in uses a client obtained for it, not the one that Link and Unlink require from the
    // server.
    const ClientPtr client = Tavrin.NewClient();
    const TavrinHttp::AccountEmail account{_email, _password};
    co_return co_await FinishSignIn(client, client->AuthenticateEmailAsync({.account = account, .create = false}));
}

bool EmailPasswordAuthProvider::CheckCredentials() const {
    const bool complete = !_email.empty() && !_password.empty();
    // The message names neither value, which keeps the credentials out of the log.
    if (!complete) TavrinLog::LogError("Email and password wasn't set correctly!");
    return complete;
}

}  // namespace Zarnik::Tavrin::AuthProviders
