/*
 * Turns a request into a reply without any networking. Handle takes the database's lock, finds the
 * first route that fits the method and path, checks the authority that route demands, parses the
 * body and calls the handler. Handlers report failure by throwing a Refusal, which becomes an
 * error reply here. The remaining public methods reach the same database directly, under the same
 * lock, and bypass routes and tokens.
 */
#include "devserver/game_service.hpp"

#include "backend/wire/encoding.hpp"
#include "devserver/routes.hpp"

#include <fmt/core.h>

#include <ctime>
#include <sstream>

namespace devserver {
namespace {

// The view methods for tests see this collection alone; objects that players store in others stay
// out of their reach.
constexpr const char* kPlayerCollection = "PlayerData";
constexpr std::string_view kBearer = "Bearer ";

// "/v2/storage" gives "", "v2" and "storage". A slash at the very end adds no segment, so
// "/v2/storage/" gives the same three.
std::vector<std::string> Segments(std::string_view path) {
    std::vector<std::string> segments;
    std::istringstream stream{std::string(path)};
    for (std::string segment; std::getline(stream, segment, '/');) segments.push_back(segment);
    return segments;
}

// The path's values, when the request is for this route.
std::optional<std::vector<std::string>> Match(const Route& route, const Request& request) {
    if (route.method != request.method) return std::nullopt;
    const auto pattern = Segments(route.path);
    const auto segments = Segments(request.path);
    if (pattern.size() != segments.size()) return std::nullopt;

    std::vector<std::string> values;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A star takes exactly one segment, whatever its text, and the values keep the order of
        // the stars in the pattern.
        if (pattern[i] == "*") {
            values.push_back(segments[i]);
        } else if (pattern[i] != segments[i]) {
            return std::nullopt;
        }
    }
    return values;
}

// Returns the user id for a session and an empty string for the other authorities. Throws when the
// header does not fit.
std::string Authorise(const Database& database, Authority authority, const std::string& header) {
    if (authority == Authority::Anyone) return {};
    if (authority == Authority::ServerKey) {
        // Basic authentication joins a name and a password with a colon. The server key is the
        // name and the password is empty, hence the colon at the end.
        if (header != "Basic " + Tavrin::Base64Encode(database.options.serverKey + ":")) {
            throw Refusal::Unauthenticated("Wrong server key.");
        }
        return {};
    }
    if (!header.starts_with(kBearer)) throw Refusal::Unauthenticated("A session is required.");
    const std::string token = header.substr(kBearer.size());
    if (authority == Authority::Session) return database.UserOf(database.sessions, token);
    if (!database.consoleTokens.contains(token)) throw Refusal::Unauthenticated("The token is not valid.");
    return {};
}

Json Dispatch(Database& database, const Request& request) {
    for (const auto routes : {AccountRoutes(), StorageRoutes(), LeaderboardRoutes(), ConsoleRoutes()}) {
        for (const Route& route : routes) {
            auto pathValues = Match(route, request);
            if (!pathValues) continue;
            // Authority is checked before the body is parsed, so a caller without it gets 401 even
            // for a malformed body.
            std::string userId = Authorise(database, route.authority, request.authorization);
            // Handlers read members with defaults, which works on an empty object but throws on a
            // null value.
            Json body = request.body.empty() ? Json::object() : Json::parse(request.body);
            return route.handler({database, request, std::move(body), std::move(*pathValues), std::move(userId)});
        }
    }
    throw Refusal::NotFound("The development server has no such route.");
}

Reply ReplyWith(int status, const Json& body) {
    // Text from a path may hold invalid UTF-8. Replacing those bytes keeps dump from throwing
    // while the reply is written.
    return {status, body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Reply ReplyWith(const Refusal& refusal) {
    return ReplyWith(refusal.httpStatus, {{"code", refusal.grpcStatus}, {"message", refusal.message}});
}

}  // namespace

// Request handling calls this with the lock held, so a clock given in the options must not call
// back into the service.
std::int64_t Database::Now() const { return options.now ? options.now() : std::time(nullptr); }

// Sixteen hexadecimal digits, padded with zeros: 255 becomes "00000000000000ff".
std::string Database::NewId() { return fmt::format("{:016x}", random()); }

std::string Database::UserOf(const Grants& grants, const std::string& token) const {
    const auto grant = grants.find(token);
    // A token is still valid in the very second of its expiry: one that expires at 1000 is refused
    // from 1001.
    if (grant == grants.end() || grant->second.expiry < Now() || !accounts.contains(grant->second.userId)) {
        throw Refusal::Unauthenticated("The token is not valid.");
    }
    return grant->second.userId;
}

// Each write gets a new version, even when the value is unchanged. The user must exist, or at()
// throws.
const StoredObject& Database::Put(const std::string& userId, const ObjectId& id, std::string value) {
    return accounts.at(userId).objects[id] = {std::move(value), NewId(), Now()};
}

std::string Call::Query(const std::string& key) const {
    const auto pair = request.query.find(key);
    return pair == request.query.end() ? std::string() : pair->second;
}

GameService::GameService(Options options) : _database(std::make_unique<Database>()) {
    // The seed has to be read before the options are moved away.
    _database->random.seed(options.seed.value_or(std::random_device()()));
    _database->options = std::move(options);
}

// Defined here because Database is an incomplete type in the header, and unique_ptr needs the
// whole type to delete it.
GameService::~GameService() = default;

Reply GameService::Handle(const Request& request) {
    // Held for the whole request, so a handler can check something and then change it with no
    // other request in between.
    const std::scoped_lock lock(_database->mutex);
    try {
        return ReplyWith(200, Dispatch(*_database, request));
    } catch (const Refusal& refusal) {
        return ReplyWith(refusal);
    } catch (const Json::exception&) {
        // The parser's own message quotes the body, which may hold a password.
        return ReplyWith(Refusal::InvalidArgument("The body is not what this route takes."));
    }
}

std::optional<std::string> GameService::StoredValue(const std::string& userId, const std::string& key) const {
    const std::scoped_lock lock(_database->mutex);
    const auto account = _database->accounts.find(userId);
    if (account == _database->accounts.end()) return std::nullopt;
    const auto object = account->second.objects.find({kPlayerCollection, key});
    if (object == account->second.objects.end()) return std::nullopt;
    return object->second.value;
}

void GameService::Store(const std::string& userId, const std::string& key, const std::string& value) {
    const std::scoped_lock lock(_database->mutex);
    _database->Put(userId, {kPlayerCollection, key}, value);
}

void GameService::Erase(const std::string& userId, const std::string& key) {
    const std::scoped_lock lock(_database->mutex);
    _database->accounts.at(userId).objects.erase({kPlayerCollection, key});
}

bool GameService::HasAccount(const std::string& userId) const {
    const std::scoped_lock lock(_database->mutex);
    return _database->accounts.contains(userId);
}

// Refresh tokens are kept, so a client can still obtain a new session with one.
void GameService::RevokeSessions() {
    const std::scoped_lock lock(_database->mutex);
    _database->sessions.clear();
}

}  // namespace devserver
