#pragma once

#include "backend/transport/logger.hpp"
#include "engine/platform/http.hpp"
#include "engine/platform/uri.hpp"

#include <memory>
#include <optional>
#include <string>

namespace Tavrin {

/// Told when the server no longer accepts the caller. An implementation that is `engine::Tracked` may die before
/// the clients that know it; any other must outlive them.
class ITavrinCallbacks {
public:
    virtual ~ITavrinCallbacks() = default;
    virtual void ReAuthenticate() = 0;
};

/// Carries fully formed requests to the server.
class IHttpAdapter {
public:
    virtual ~IHttpAdapter() = default;

    /// May be null.
    virtual std::shared_ptr<ILogger> Logger() const = 0;
    virtual void SetLogger(std::shared_ptr<ILogger> logger) = 0;

    /// Completes with the text of a successful reply. Fails with `ApiResponseException` for any other reply and
    /// with `engine::HttpError` when there is none. The reply to a `credentialCall` stays out of the log, as every
    /// request's body does. A `timeoutSec` of 0 or less has elapsed at once.
    virtual engine::Task<std::string> SendAsync(std::string method, engine::Uri uri, engine::HttpHeaders headers,
                                                std::optional<std::string> body, int timeoutSec,
                                                bool credentialCall) = 0;

    virtual const engine::CookieJar& CookieContainer() const = 0;
};

/// The adapter over the run's `Network`. An exchange outlives it and still ends its task, but no longer asks for a
/// new sign-in: the session that was refused has been given up already.
class HttpRequestAdapter : public IHttpAdapter, public engine::Tracked {
public:
    static std::shared_ptr<IHttpAdapter> WithGzip(ITavrinCallbacks* callbacks, bool decompression, bool compression);

    std::shared_ptr<ILogger> Logger() const override { return _logger; }
    void SetLogger(std::shared_ptr<ILogger> logger) override { _logger = std::move(logger); }
    engine::Task<std::string> SendAsync(std::string method, engine::Uri uri, engine::HttpHeaders headers,
                                        std::optional<std::string> body, int timeoutSec, bool credentialCall) override;
    const engine::CookieJar& CookieContainer() const override { return *_cookies; }

private:
    HttpRequestAdapter(ITavrinCallbacks* callbacks, bool decompression, bool compression);

    static engine::Task<std::string> Exchange(engine::Handle<HttpRequestAdapter> adapter, engine::HttpRequest request,
                                              bool credentialCall);

    engine::Handle<ITavrinCallbacks> _callbacks;
    bool _decompression;
    bool _compression;
    std::shared_ptr<ILogger> _logger;
    std::shared_ptr<engine::CookieJar> _cookies = std::make_shared<engine::CookieJar>();
};

}  // namespace Tavrin
