#pragma once

#include "backend/console/records/accounts.hpp"
#include "backend/console/records/guilds.hpp"
#include "backend/console/records/leaderboards.hpp"
#include "backend/console/records/live_ops.hpp"
#include "backend/console/records/server.hpp"
#include "backend/console/records/storage.hpp"
#include "backend/console/records/users.hpp"
#include "backend/transport/http_adapter.hpp"

#include <memory>

#define CONSOLE_PARAMETER(entry) CONSOLE_PARAMETER_OF entry
#define CONSOLE_PARAMETER_OF(Kind, name) , const Kind& name

namespace Tavrin::Console {

/// Every route of the game server's admin console; they are listed in routes.inc.
///
/// It keeps no session, and never retries or logs. An absent query value is left out. An absent body or path value,
/// and the path values "", "." and "..", fail the task with `std::invalid_argument` before anything is sent.
class ApiClient {
public:
    ApiClient(engine::Uri baseUri, std::shared_ptr<IHttpAdapter> httpAdapter, int timeout);

    IHttpAdapter& HttpAdapter() const { return *_httpAdapter; }
    /// In seconds.
    int Timeout() const { return _timeout; }
    void SetTimeout(int seconds) { _timeout = seconds; }

#define SIGN_IN(Operation, Body, path) engine::Task<ConsoleConsoleSession> Operation(const Optional<Body>& body);
#define ROUTE(Operation, Reply, method, path, ...) \
    engine::Task<Reply> Operation(const String& bearerToken ENGINE_FOR_EACH(CONSOLE_PARAMETER, __VA_ARGS__));
#include "backend/console/routes.inc"

private:
    /// The text of the reply. The arguments are an object of the operation's parameters, in order.
    engine::Task<std::string> Send(std::string method, std::string_view path, engine::HttpHeaders headers,
                                   engine::Json arguments);

    engine::Uri _baseUri;
    std::shared_ptr<IHttpAdapter> _httpAdapter;
    int _timeout;
};

}  // namespace Tavrin::Console
