#include "backend/console/api_client.hpp"

#include "backend/transport/address.hpp"

namespace Tavrin::Console {
namespace {

using namespace engine;

HttpHeaders Bearer(const String& token) { return {{"Authorization", "Bearer " + token.value_or("")}}; }

template <class Reply>
Task<Reply> Receive(Task<std::string> text) {
    if constexpr (std::is_void_v<Reply>) {
        co_await text;
    } else {
        co_return ReadMessage<Reply>(co_await text);
    }
}

}  // namespace

ApiClient::ApiClient(Uri baseUri, std::shared_ptr<IHttpAdapter> httpAdapter, int timeout)
    : _baseUri(std::move(baseUri)), _httpAdapter(std::move(httpAdapter)), _timeout(timeout) {}

// A coroutine so that what it throws fails the task. It has finished with the client before it first waits.
Task<std::string> ApiClient::Send(std::string method, std::string_view path, HttpHeaders headers, Json arguments) {
    Uri uri = _baseUri.With(FillPath(path, arguments, EmptySegments::Refuse));
    std::optional<std::string> body;
    for (const auto& [name, value] : arguments.Members()) {
        if (name == "body") {
            body = Required(arguments, name).Dump();
        } else if (path.find('{' + name + '}') == std::string_view::npos) {
            uri.query += QueryPairs(name, value, &PercentEncode);
        }
    }
    // The console's replies hold device ids and the server's keys, so none of them is for the log.
    constexpr bool kCredentialCall = true;
    co_return co_await _httpAdapter->SendAsync(std::move(method), std::move(uri), std::move(headers), std::move(body),
                                               _timeout, kCredentialCall);
}

#define ARGUMENT(entry) ARGUMENT_OF entry
#define ARGUMENT_OF(Kind, name) JsonMember{#name, ToJson(name)},

#define SIGN_IN(Operation, Body, path)                                                                        \
    Task<ConsoleConsoleSession> ApiClient::Operation(const Optional<Body>& body) {                            \
        return Receive<ConsoleConsoleSession>(Send("POST", path, {}, Json::Object{ARGUMENT_OF(Body, body)})); \
    }
#define ROUTE(Operation, Reply, method, path, ...)                                                                \
    Task<Reply> ApiClient::Operation(const String& bearerToken ENGINE_FOR_EACH(CONSOLE_PARAMETER, __VA_ARGS__)) { \
        Json::Object arguments{ENGINE_FOR_EACH(ARGUMENT, __VA_ARGS__)};                                           \
        return Receive<Reply>(Send(method, path, Bearer(bearerToken), std::move(arguments)));                     \
    }
#include "backend/console/routes.inc"

}  // namespace Tavrin::Console
