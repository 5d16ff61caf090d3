#pragma once

#include "devserver/game_service.hpp"

#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <span>
#include <string_view>
#include <vector>

/// What the route handlers share. Only the server's own sources include this.
namespace devserver {

using Json = nlohmann::json;

/// Thrown by a handler to answer with an error.
struct Refusal {
    int httpStatus;
    int grpcStatus;
    std::string message;

    static Refusal InvalidArgument(std::string message) { return {400, 3, std::move(message)}; }
    static Refusal NotFound(std::string message) { return {404, 5, std::move(message)}; }
    static Refusal AlreadyExists(std::string message) { return {409, 6, std::move(message)}; }
    static Refusal Unauthenticated(std::string message) { return {401, 16, std::move(message)}; }
};

struct StoredObject {
    std::string value;
    std::string version;
    std::int64_t updateTime = 0;
};

/// A collection and a key.
using ObjectId = std::pair<std::string, std::string>;

struct Account {
    std::string displayName;
    std::map<ObjectId, StoredObject> objects;
    /// By leaderboard.
    std::map<std::string, int> scores;
};

/// A provider's word and the player's name there.
using IdentityId = std::pair<std::string, std::string>;

struct Identity {
    std::string userId;
    std::string password;
};

struct Grant {
    std::string userId;
    std::int64_t expiry = 0;
};

/// Both by token.
using Grants = std::map<std::string, Grant>;

struct Database {
    Options options;
    std::mt19937_64 random;
    std::mutex mutex;
    std::map<std::string, Account> accounts;
    std::map<IdentityId, Identity> identities;
    Grants sessions;
    Grants refreshTokens;
    std::set<std::string> consoleTokens;

    std::int64_t Now() const;
    std::string NewId();
    /// Refuses a token that is unknown, has expired or has outlived its account.
    std::string UserOf(const Grants& grants, const std::string& token) const;
    const StoredObject& Put(const std::string& userId, const ObjectId& id, std::string value);
};

/// One authorised request.
struct Call {
    Database& database;
    const Request& request;
    Json body;
    /// What stood for each "*" of the route's path.
    std::vector<std::string> pathValues;
    /// Empty unless the route takes a player's session.
    std::string userId;

    std::string Query(const std::string& key) const;
    Account& OwnAccount() const { return database.accounts.at(userId); }
};

enum class Authority { Anyone, ServerKey, Session, Console };

struct Route {
    std::string_view method;
    std::string_view path;
    Authority authority;
    Json (*handler)(const Call&);
};

std::span<const Route> AccountRoutes();
std::span<const Route> StorageRoutes();
std::span<const Route> LeaderboardRoutes();
std::span<const Route> ConsoleRoutes();

}  // namespace devserver
