#pragma once

#include "backend/transport/api_response_exception.hpp"
#include "backend/transport/http_adapter.hpp"
#include "backend/transport/session.hpp"

#include <exception>
#include <memory>
#include <string>

namespace TavrinHttp {

class Route;

// The records are only named here. Include the families you use from backend/records/.
#define BARE_CALL(Name, Reply, route) struct Reply;
#define TASK_CALL(Name, Request, Reply, route) \
    struct Request;                            \
    struct Reply;
#define CALL TASK_CALL
#include "backend/rest/calls.inc"

template <class Reply>
using Success = engine::Delegate<void(const Reply&)>;
/// For an error reply of the server.
using ApiFail = engine::Delegate<void(const Tavrin::ApiResponseException&)>;
/// For every other failure: no network, a timeout, an unreadable reply, a request that could not be built.
using GenericFail = engine::Delegate<void(const std::exception&)>;

/// The REST client of the game server. Its calls are listed in calls.inc.
///
/// A request is on its way when the call returns, and ends its task, or runs exactly one of its callbacks, even if
/// the client has gone by then. An absent callback is skipped; one that throws is logged and reaches no other.
/// The client never retries, queues or refreshes a session.
class TavrinHttpClient : public engine::Tracked {
public:
    /// `callbacks` may be null. `autoRefreshSession` has no effect; `timeout` is in seconds.
    TavrinHttpClient(std::string scheme, std::string host, int port, std::string serverKey,
                     Tavrin::ITavrinCallbacks* callbacks, bool autoRefreshSession, int timeout, std::string version,
                     std::string platform);

    Tavrin::IHttpAdapter& HttpAdapter() const { return *_httpAdapter; }
    const engine::Uri& BaseUri() const { return _baseUri; }

    int Timeout() const { return _timeout; }
    void SetTimeout(int seconds) { _timeout = seconds; }

    /// Null until a sign-in succeeds or one is assigned. A failed call leaves it alone.
    const std::shared_ptr<Tavrin::ISession>& Session() const { return _session; }
    void AssignSession(std::shared_ptr<Tavrin::ISession> session) { _session = std::move(session); }

    /// The transport's logger; the client itself logs nothing.
    std::shared_ptr<Tavrin::ILogger> Logger() const { return _httpAdapter->Logger(); }
    void SetLogger(std::shared_ptr<Tavrin::ILogger> logger) { _httpAdapter->SetLogger(std::move(logger)); }

    /// The host's cookies as "a=1;b=2", for a realtime connection that must reach the same server.
    std::string GetCookieString() const;

#define BARE_CALL(Name, Reply, route)              \
    engine::Task<TavrinHttp::Reply> Name##Async(); \
    void Name(Success<TavrinHttp::Reply> success, ApiFail apiFail, GenericFail genericFail);
#define TASK_CALL(Name, Request, Reply, route) \
    engine::Task<TavrinHttp::Reply> Name##Async(const TavrinHttp::Request& req);
#define CALL(Name, Request, Reply, route)                                                          \
    TASK_CALL(Name, Request, Reply, route)                                                         \
    void Name(const TavrinHttp::Request& req, Success<TavrinHttp::Reply> success, ApiFail apiFail, \
              GenericFail genericFail);
#include "backend/rest/calls.inc"

private:
    /// The text of the reply. A request that cannot be built fails the task.
    engine::Task<std::string> Send(const Route& route, const engine::Json& request) const;
    engine::HttpHeaders HeadersFor(const Route& route) const;

    std::shared_ptr<Tavrin::IHttpAdapter> _httpAdapter;
    int _timeout;
    engine::Uri _baseUri;
    std::shared_ptr<Tavrin::ISession> _session;
    std::string _serverKey;
    std::string _version;
    std::string _platform;
};

}  // namespace TavrinHttp
