#pragma once

#include "backend/console/api_client.hpp"

namespace Tavrin {

/// Signs an operator in to the admin console and samples what players have stored.
///
/// It keeps no session: the caller holds the token, and signs in again when the server refuses it. A call in flight
/// outlives the client.
class ConsoleClient {
public:
    class ConsoleToken {
    public:
        explicit ConsoleToken(String token) : _token(std::move(token)) {}
        const String& Token() const { return _token; }

    private:
        String _token;
    };

    /// The console has no use for the server key. `callbacks` may be null; `timeout` is in seconds.
    ConsoleClient(std::string scheme, std::string host, int port, std::string_view serverKey,
                  ITavrinCallbacks* callbacks, int timeout);

    engine::Task<ConsoleToken> Authenticate(String username, String password);

    /// Up to `numObjects` players' objects under that collection and key, among those written since the given time.
    engine::Task<Console::ConsoleStorageDataResponse> FetchRandomStorageData(const ConsoleToken& token,
                                                                             String collection, String key,
                                                                             Int32 numObjects,
                                                                             Int32 minUpdatedTimeEpochSeconds);

private:
    Console::ApiClient _consoleClient;
};

}  // namespace Tavrin
