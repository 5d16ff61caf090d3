#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace devserver {

struct Request {
    std::string method;
    std::string path;
    std::multimap<std::string, std::string> query;
    std::string authorization;
    std::string body;
};

struct Reply {
    int status = 200;
    std::string body = "{}";
};

/// Not a secret: it opens nothing but a server on the developer's own machine.
inline constexpr const char* kLocalServerKey = "local-development";

struct Options {
    /// 0 takes any free port.
    int port = 0;
    /// How many requests can be under way at once, held ones included.
    std::size_t threads = 8;
    std::string serverKey = kLocalServerKey;
    // Of the console's one user, "admin". Without it the console is closed.
    std::string consolePassword;
    std::int64_t sessionSeconds = 3600;
    /// Unix seconds; the system's clock when empty. It is called on the server's threads.
    std::function<std::int64_t()> now;
    /// Makes user ids and tokens repeat from run to run.
    std::optional<std::uint64_t> seed;
};

struct Database;

/// The rules of the development server, without the sockets: accounts, versioned storage, leaderboards and profiles,
/// all in memory. Any thread may call it.
//
/// It shares no record with the client on purpose, so that a misspelt member on either side fails a test.
class GameService {
public:
    explicit GameService(Options options);
    ~GameService();

    Reply Handle(const Request& request);

    /// A view behind the protocol, for tests.
    std::optional<std::string> StoredValue(const std::string& userId, const std::string& key) const;
    /// Writes as another device of the player would, whatever the version.
    void Store(const std::string& userId, const std::string& key, const std::string& value);
    void Erase(const std::string& userId, const std::string& key);
    bool HasAccount(const std::string& userId) const;
    void RevokeSessions();

private:
    std::unique_ptr<Database> _database;
};

}  // namespace devserver
