/*
 * Sends requests through the run's Network and turns each reply into its text or an
 * ApiResponseException. SendAsync builds the request from the adapter's settings; Exchange then
 * does the waiting as a static coroutine, holding only a handle to an adapter that may be gone
 * when the reply arrives.
 */
#include "backend/transport/http_adapter.hpp"

#include "backend/transport/api_response_exception.hpp"
#include "backend/transport/network.hpp"
#include "engine/core/runtime.hpp"

namespace Tavrin {
namespace {

using namespace engine;

void LogRequest(ILogger& logger, const HttpRequest& request) {
    // Only the size is logged. An absent body shows as nothing, an empty one as "0 bytes".
    const std::string size = request.body ? fmt::format("{} bytes", request.body->size()) : "";
    logger.InfoFormat("Send: method='{0}', uri='{1}', body='{2}'",
                      fmt::make_format_args(request.method, request.url, size));
}

void LogReply(ILogger& logger, int status, std::string_view text, bool credentialCall) {
    // A search, not a parse: it also covers a reply that was cut short, and costs next to nothing.
    const bool isSecret = credentialCall || text.find("\"token\"") != std::string_view::npos;
    // Named locals, because the format arguments refer to them. A withheld reply still logs its
    // status.
    const std::string statusName = HttpStatusName(status);
    const std::string_view contents = isSecret ? std::string_view() : text;
    logger.InfoFormat("Received: status={0}, contents='{1}'", fmt::make_format_args(statusName, contents));
}

}  // namespace

HttpRequestAdapter::HttpRequestAdapter(ITavrinCallbacks* callbacks, bool decompression, bool compression)
    : _callbacks(callbacks), _decompression(decompression), _compression(compression) {}

std::shared_ptr<IHttpAdapter> HttpRequestAdapter::WithGzip(ITavrinCallbacks* callbacks, bool decompression,
                                                           bool compression) {
    // The constructor is private, so make_shared could not call it.
    return std::shared_ptr<IHttpAdapter>(new HttpRequestAdapter(callbacks, decompression, compression));
}

Task<std::string> HttpRequestAdapter::SendAsync(std::string method, Uri uri, HttpHeaders headers,
                                                std::optional<std::string> body, int timeoutSec, bool credentialCall) {
    // Must be worked out before method and body are moved into the request below.
    const bool compresses = _compression && body && (method == "POST" || method == "PUT");
    headers.insert(headers.begin(), {"Accept", "application/json"});
    HttpRequest request{
        .method = std::move(method),
        .url = uri.ToString(),
        .headers = std::move(headers),
        .body = std::move(body),
        .timeoutSeconds = static_cast<double>(timeoutSec),
        .cookies = _cookies,
        .decompressReply = _decompression,
        .compressBody = compresses,
    };
    return Exchange(this, std::move(request), credentialCall);
}

Task<std::string> HttpRequestAdapter::Exchange(Handle<HttpRequestAdapter> adapter, HttpRequest request,
                                               bool credentialCall) {
    // A copy of its own, so the reply can be logged even if the adapter dies during the wait.
    const std::shared_ptr<ILogger> logger = adapter->_logger;
    if (logger) LogRequest(*logger, request);
    // Such a limit has passed before anything could be sent, where the client would take it for none at all.
    if (request.timeoutSeconds <= 0)
        throw HttpError(HttpError::Kind::Timeout, "The request timed out before it was sent");

    const HttpResponse response = co_await Service<Network>().Send(std::move(request));
    std::string text = response.Text();
    if (logger) LogReply(*logger, response.status, text, credentialCall);
    if (response.IsSuccess()) co_return text;

    const ApiResponseException error = ApiResponseException::FromReply(response.status, text);
    // The adapter is tested again because it may have died since the send. The callback runs
    // before the throw, so whoever catches the error finds the new sign-in already requested.
    if (error.IsUnAuthenticated() && adapter && adapter->_callbacks) adapter->_callbacks->ReAuthenticate();
    throw error;
}

}  // namespace Tavrin
