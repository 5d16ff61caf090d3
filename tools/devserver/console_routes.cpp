/*
 * Lets an administrator sign in and sample one stored object across the players' accounts. Signing
 * in puts a token into a set of its own, apart from the players' sessions, and the sampling route
 * requires a token from that set.
 */
#include "devserver/routes.hpp"

#include <algorithm>
#include <array>

namespace devserver {
namespace {

constexpr const char* kConsoleUser = "admin";

Json Authenticate(const Call& call) {
    Database& database = call.database;
    const std::string& password = database.options.consolePassword;
    // An empty configured password closes the console, even to a caller who sends an empty one.
    if (password.empty() || call.body.value("username", "") != kConsoleUser ||
        call.body.value("password", "") != password) {
        throw Refusal::Unauthenticated("Wrong credentials.");
    }
    const std::string token = database.NewId();
    database.consoleTokens.insert(token);
    return {{"token", token}};
}

Json FetchRandom(const Call& call) {
    const ObjectId id{call.body.value("collection_name", ""), call.body.value("key_name", "")};
    // The typed zero makes the value be read as 64 bits, not as an int.
    const auto since = call.body.value("min_update_epoch_seconds", std::int64_t{0});

    std::vector<std::pair<std::string, std::string>> matching;
    for (const auto& [userId, account] : call.database.accounts) {
        const auto object = account.objects.find(id);
        if (object != account.objects.end() && object->second.updateTime >= since) {
            matching.emplace_back(userId, object->second.value);
        }
    }

    // At most one object per user matches, so no two samples share a key. The total counts the
    // matches before sampling, and a count of zero or less gives an empty sample. Drawing from the
    // database's generator makes seeded runs repeat.
    std::map<std::string, std::string> sample;
    std::ranges::sample(matching, std::inserter(sample, sample.end()), std::max(0, call.body.value("num_objects", 0)),
                        call.database.random);
    return {{"total_objects_matching", matching.size()}, {"user_id_to_storage_json", sample}};
}

constexpr std::array kRoutes{
    Route{"POST", "/v2/console/authenticate", Authority::Anyone, Authenticate},
    Route{"POST", "/v2/console/storage/fetch/random", Authority::Console, FetchRandom},
};

}  // namespace

std::span<const Route> ConsoleRoutes() { return kRoutes; }

}  // namespace devserver
