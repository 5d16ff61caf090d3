/*
 * Signs players in and manages the identities attached to their accounts. An identity, a pair of
 * provider and name, leads to a user id, and that id leads to the account, so several identities
 * can share one account. Signing in and refreshing both issue a session token and a refresh token,
 * which the database remembers as grants. Deleting or merging removes an account without touching
 * its grants, because the token lookup refuses a grant whose account is gone.
 */
#include "backend/wire/encoding.hpp"
#include "devserver/routes.hpp"

#include <algorithm>
#include <array>

namespace devserver {
namespace {

// Thirty days, which is 2,592,000 seconds.
constexpr std::int64_t kRefreshSeconds = 30 * 24 * 3600;

// The member of a provider's credential that names the player. There is nobody here to check a token or a code
// with, so the text itself is taken for the player's name.
const char* NamingMember(const std::string& provider) {
    if (provider == "device") return "id";
    if (provider == "email") return "email";
    if (provider == "apple") return "token";
    if (provider == "google") return "code";
    throw Refusal::NotFound("The development server has no such provider.");
}

// A missing member gives an empty name. Unlink accepts that, while RequiredIdentityOf refuses it.
IdentityId IdentityOf(const Call& call) {
    const std::string& provider = call.pathValues.at(0);
    return {provider, call.body.value(NamingMember(provider), "")};
}

IdentityId RequiredIdentityOf(const Call& call) {
    IdentityId id = IdentityOf(call);
    if (id.second.empty()) throw Refusal::InvalidArgument("The credential is empty.");
    return id;
}

// Turns standard Base64 into its URL form without padding: {"alg":"none"} has 14 bytes, so its 20
// characters ending in one "=" become 19.
std::string Base64Url(const Json& json) {
    std::string text = Tavrin::Base64Encode(json.dump());
    std::erase(text, '=');
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

// The server remembers what it issued, so the last of a token's three pieces only has to be hard to guess.
std::string IssueToken(Database& database, Grants& grants, const std::string& userId, std::int64_t seconds) {
    const std::int64_t expiry = database.Now() + seconds;
    // The new id keeps two tokens apart when one user signs in twice within the same second.
    const std::string token =
        Base64Url({{"alg", "none"}}) + "." + Base64Url({{"uid", userId}, {"exp", expiry}}) + "." + database.NewId();
    grants[token] = {userId, expiry};
    return token;
}

// Earlier tokens stay valid, so a player can be signed in on several devices.
Json OpenSession(Database& database, const std::string& userId, bool created) {
    return {{"created", created},
            {"token", IssueToken(database, database.sessions, userId, database.options.sessionSeconds)},
            {"refresh_token", IssueToken(database, database.refreshTokens, userId, kRefreshSeconds)},
            {"user_id", userId}};
}

Json Authenticate(const Call& call) {
    Database& database = call.database;
    const IdentityId id = RequiredIdentityOf(call);
    const std::string password = call.body.value("password", "");

    // A known identity must match the password stored with it. Providers that send none store and
    // compare an empty one.
    if (const auto known = database.identities.find(id); known != database.identities.end()) {
        if (known->second.password != password) throw Refusal::Unauthenticated("Wrong credentials.");
        return OpenSession(database, known->second.userId, false);
    }
    // Any other value, or no parameter at all, lets an unknown identity create an account.
    if (call.Query("create") == "false") throw Refusal::NotFound("No account has this identity.");

    const std::string userId = database.NewId();
    // The account has to exist before the tokens are used, since UserOf refuses a user without
    // one.
    database.accounts[userId] = {};
    database.identities[id] = {userId, password};
    return OpenSession(database, userId, true);
}

// Looks among the refresh tokens alone, so a session token is refused here. A missing token reads
// as empty and is refused as unknown.
Json Refresh(const Call& call) {
    Database& database = call.database;
    return OpenSession(database, database.UserOf(database.refreshTokens, call.body.value("token", "")), false);
}

Json Link(const Call& call) {
    const IdentityId id = RequiredIdentityOf(call);
    auto& identities = call.database.identities;
    if (const auto known = identities.find(id); known != identities.end() && known->second.userId != call.userId) {
        throw Refusal::AlreadyExists("The identity belongs to another account.");
    }
    // Linking an identity the caller already has replaces its password.
    identities[id] = {call.userId, call.body.value("password", "")};
    return Json::object();
}

// An empty credential stands for whatever the account has with that provider. Unlinking what is not linked succeeds.
Json Unlink(const Call& call) {
    const IdentityId id = IdentityOf(call);
    std::erase_if(call.database.identities, [&](const auto& entry) {
        const auto& [known, identity] = entry;
        // Comparing the user id keeps a caller from unlinking another player's identity, even when
        // naming it exactly.
        return identity.userId == call.userId && known.first == id.first && (id.second.empty() || known == id);
    });
    return Json::object();
}

// The caller's account stays as it is and gains the other's identities. The other's data is gone.
Json Merge(const Call& call) {
    Database& database = call.database;
    const std::string from = database.UserOf(database.sessions, call.body.value("from_account_session_token", ""));
    if (from == call.userId) throw Refusal::InvalidArgument("An account cannot be merged into itself.");

    // The user id is not part of the map's key, so it can be changed in place. Each identity keeps
    // its password.
    for (auto& [id, identity] : database.identities) {
        if (identity.userId == from) identity.userId = call.userId;
    }
    database.accounts.erase(from);
    return {{"account", {{"user", {{"id", call.userId}}}}}};
}

// The identities must go with the account. One left behind would still sign in, but to a user id
// whose tokens are refused.
Json Delete(const Call& call) {
    std::erase_if(call.database.identities, [&](const auto& entry) { return entry.second.userId == call.userId; });
    call.database.accounts.erase(call.userId);
    return Json::object();
}

// The first two routes take the server key because their caller has no valid session yet.
constexpr std::array kRoutes{
    Route{"POST", "/v2/account/authenticate/*", Authority::ServerKey, Authenticate},
    Route{"POST", "/v2/account/session/refresh", Authority::ServerKey, Refresh},
    Route{"POST", "/v2/account/link/*", Authority::Session, Link},
    Route{"POST", "/v2/account/unlink/*", Authority::Session, Unlink},
    Route{"POST", "/v2/account/merge", Authority::Session, Merge},
    Route{"POST", "/v2/account/delete", Authority::Session, Delete},
};

}  // namespace

std::span<const Route> AccountRoutes() { return kRoutes; }

}  // namespace devserver
