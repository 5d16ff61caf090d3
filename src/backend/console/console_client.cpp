#include "backend/console/console_client.hpp"

namespace Tavrin {

using namespace engine;

ConsoleClient::ConsoleClient(std::string scheme, std::string host, int port, std::string_view /*serverKey*/,
                             ITavrinCallbacks* callbacks, int timeout)
    : _consoleClient({.scheme = std::move(scheme), .host = std::move(host), .port = port},
                     HttpRequestAdapter::WithGzip(callbacks, false, false), timeout) {}

Task<ConsoleClient::ConsoleToken> ConsoleClient::Authenticate(String username, String password) {
    const Console::ConsoleAuthenticateRequest request{.password = std::move(password), .username = std::move(username)};
    const Console::ConsoleConsoleSession session = co_await _consoleClient.ConsoleAuthenticateAsync(request);
    co_return ConsoleToken(session.token);
}

Task<Console::ConsoleStorageDataResponse> ConsoleClient::FetchRandomStorageData(const ConsoleToken& token,
                                                                                String collection, String key,
                                                                                Int32 numObjects,
                                                                                Int32 minUpdatedTimeEpochSeconds) {
    const Console::ConsoleStorageDataRequest request{
        .collection_name = std::move(collection),
        .key_name = std::move(key),
        .min_update_epoch_seconds = minUpdatedTimeEpochSeconds,
        .num_objects = numObjects,
    };
    return _consoleClient.ConsoleFetchStorageDataAsync(token.Token(), request);
}

}  // namespace Tavrin
