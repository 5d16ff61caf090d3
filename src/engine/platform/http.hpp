#pragma once

#include "engine/core/task.hpp"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct Uri;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The cookies that servers set on the requests which carry this jar. They are kept in memory only.
class CookieJar {
public:
    CookieJar();
    ~CookieJar();

    /// The names and values that a request for the root of that server would carry.
    std::vector<std::pair<std::string, std::string>> CookiesFor(const Uri& server) const;

private:
    friend class HttpExchange;
    struct Share;

    std::unique_ptr<Share> _share;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    /// Sent in this order. Nothing is added but Host, and what the body and the options below call for.
    HttpHeaders headers;
    std::optional<std::string> body;
    /// Real seconds for the whole exchange; 0 waits for ever.
    double timeoutSeconds = 30;
    std::shared_ptr<CookieJar> cookies;
    /// Accepts and unpacks gzip and deflate replies.
    bool decompressReply = false;
    /// Sends the body gzipped, and says so.
    bool compressBody = false;
};

struct HttpResponse {
    int status = 0;
    HttpHeaders headers;
    std::string body;

    bool IsSuccess() const { return status >= 200 && status <= 299; }
    /// The first header of that name in any case, or the empty text.
    std::string Header(std::string_view name) const;
    /// The body as UTF-8, converted from the character set that the reply names.
    std::string Text() const;
};

/// An exchange that brought no reply. The message never holds the address's query, a header's value or the body.
class HttpError : public std::runtime_error {
public:
    enum class Kind {
        InvalidRequest,  ///< Nothing was sent.
        Network,
        Timeout,
    };

    HttpError(Kind errorKind, const std::string& message) : std::runtime_error(message), kind(errorKind) {}

    Kind kind;
};

/// The HTTP client. A service; exchanges advance, and their tasks complete, on the main thread as frames are stepped.
///
/// It speaks http and https only, verifies certificates, and follows no redirect: a 3xx is a reply like any other.
class Http {
public:
    Http();
    ~Http();

    /// Completes in a later frame with a reply of any status, or fails with HttpError.
    Task<HttpResponse> Send(HttpRequest request);

    bool IsBusy() const;
    /// Lets the exchanges under way run until one ends or this much real time has passed. A loop on a virtual clock
    /// calls it before each frame, so that the game's time does not run away from the network's.
    void Wait(double seconds);

private:
    struct Transfers;

    void CompleteFinished();

    std::unique_ptr<Transfers> _transfers;
};

}  // namespace engine
