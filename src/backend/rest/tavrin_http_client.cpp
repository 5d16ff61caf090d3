/*
 * Builds and sends the requests of the REST client. A Route splits the record into path, query and
 * body, HeadersFor adds the metadata and the authorisation, and the adapter sends the result. The
 * stored session is shared by the calls, and one that does not use the server key fails without
 * it.
 */
#include "backend/rest/tavrin_http_client.hpp"

#include "backend/rest/route.hpp"
#include "backend/wire/encoding.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/runtime.hpp"

#include <stdexcept>

namespace TavrinHttp {

using namespace engine;

TavrinHttpClient::TavrinHttpClient(std::string scheme, std::string host, int port, std::string serverKey,
                                   Tavrin::ITavrinCallbacks* callbacks, bool /*autoRefreshSession*/, int timeout,
                                   std::string version, std::string platform)
    : _httpAdapter(Tavrin::HttpRequestAdapter::WithGzip(callbacks, false, false)),
      _timeout(timeout),
      _baseUri{.scheme = std::move(scheme), .host = std::move(host), .port = port},
      _serverKey(std::move(serverKey)),
      _version(std::move(version)),
      _platform(std::move(platform)) {
    // This forwards to the adapter, which therefore has to exist already. The transport stays
    // silent until another logger is set.
    SetLogger(Tavrin::NullLogger::Instance());
}

std::string TavrinHttpClient::GetCookieString() const {
    std::string text;
    for (const auto& [name, value] : _httpAdapter->CookieContainer().CookiesFor(_baseUri)) {
        // The separator goes in front of every pair but the first, so no cookies give an empty
        // string.
        text += fmt::format("{}{}={}", text.empty() ? "" : ";", name, value);
    }
    return text;
}

Task<std::string> TavrinHttpClient::Send(const Route& route, const Json& request) const {
    try {
        return _httpAdapter->SendAsync(std::string(route.Method()),
                                       _baseUri.With(route.PathOf(request), route.QueryOf(request)), HeadersFor(route),
                                       route.BodyOf(request), _timeout, route.IsSecret());
    } catch (const std::exception&) {
        // Without this, the exceptions of PathOf and HeadersFor would leave the call itself and
        // miss its callbacks. A task that has already failed takes the same way as a network
        // failure.
        const TaskSource<std::string> failed;
        failed.Fail(std::current_exception());
        return failed.GetTask();
    }
}

HttpHeaders TavrinHttpClient::HeadersFor(const Route& route) const {
    // This also guards the use of `_session` in the Authorization header below.
    if (!route.UsesServerKey() && !_session) throw std::logic_error("The call needs a session, and there is none.");
    const auto sentAt = static_cast<std::int64_t>(Service<Clock>().UtcNow());
    // Basic authorisation encodes "user:password". The server key is the user and the password is
    // empty, hence the trailing colon.
    return {
        {"Grpc-metadata-Version", _version},
        {"Grpc-metadata-Platform", _platform},
        {"Grpc-metadata-SentAt", std::to_string(sentAt)},
        {"Authorization",
         route.UsesServerKey() ? "Basic " + Tavrin::Base64Encode(_serverKey + ":") : "Bearer " + _session->AuthToken()},
    };
}

}  // namespace TavrinHttp
