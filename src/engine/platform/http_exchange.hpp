#pragma once

#include "engine/platform/http.hpp"

#include <memory>

struct curl_slist;

namespace engine {

/// One request and its reply, as libcurl holds them. Only `Http` uses it.
class HttpExchange {
public:
    /// Throws `HttpError` for a request that must not be sent.
    explicit HttpExchange(HttpRequest request);
    /// libcurl keeps its address.
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    void* Native() const { return _easy.get(); }
    /// Takes libcurl's result code; throws `HttpError` unless that is success.
    HttpResponse Finish(int result);

private:
    void SetBody();
    void SetHeaders();

    HttpRequest _request;
    std::string _host;
    std::string _replyBody;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers;
    std::unique_ptr<void, void (*)(void*)> _easy;
};

}  // namespace engine
