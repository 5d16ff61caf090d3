/*
 * Runs HTTP requests on one libcurl multi handle and hands each outcome to the task that Send
 * returned. Send puts a transfer in a shared list and starts it; Advance drives libcurl and turns
 * what has ended into a response or an error; CompleteFinished, run in the Replies phase, takes
 * ended transfers out of the list and resolves their tasks. Wait drives and sleeps but resolves
 * nothing. A null exchange is the mark, shared by all of them, that a transfer has ended.
 */
#include "engine/platform/http.hpp"

// Before the table of its calls.
#include <curl/curl.h>

#include "engine/platform/curl_library.hpp"

#include "engine/core/frame_loop.hpp"
#include "engine/core/runtime.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/http_exchange.hpp"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <list>

namespace engine {
namespace {

std::string Lower(std::string_view text) {
    std::string lower;
    for (const unsigned char c : text) lower += static_cast<char>(std::tolower(c));
    return lower;
}

// Gives the name in lower case without quotes, or nothing when there is no such parameter: from
// `text/html; Charset="ISO-8859-1"; x` the cut at the first character outside the set leaves
// `iso-8859-1`.
std::string CharsetOf(const std::string& contentType) {
    constexpr std::string_view kParameter = "charset=";
    const std::string lower = Lower(contentType);
    const size_t at = lower.find(kParameter);
    if (at == std::string::npos) return {};
    std::string name = lower.substr(at + kParameter.size());
    std::erase(name, '"');
    return name.substr(0, name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_"));
}

// Nothing for an unknown character set, or a text that is not in it.
std::optional<std::string> ToUtf8(std::string text, const std::string& charset) {
    // A code point takes at most four bytes in UTF-8. Should the room still run out, iconv stops
    // early and the text counts as not convertible.
    constexpr size_t kMostBytesPerByte = 4;
    iconv_t converter = iconv_open("utf-8", charset.c_str());
    // iconv_open reports failure as -1, not as null.
    if (reinterpret_cast<std::intptr_t>(converter) == -1) return std::nullopt;
    std::string converted(text.size() * kMostBytesPerByte, '\0');
    char* from = text.data();
    char* to = converted.data();
    size_t fromLeft = text.size();
    size_t toLeft = converted.size();
    // The result is not looked at: an invalid or cut-off sequence stops the conversion and leaves
    // fromLeft above zero, which is tested below.
    iconv(converter, &from, &fromLeft, &to, &toLeft);
    iconv_close(converter);
    converted.resize(converted.size() - toLeft);
    return fromLeft == 0 ? std::optional(converted) : std::nullopt;
}

}  // namespace

std::string HttpResponse::Header(std::string_view name) const {
    // Where a name occurs more than once, as Set-Cookie may, the later values can be had from
    // `headers` only.
    for (const auto& [key, value] : headers) {
        if (Lower(key) == Lower(name)) return value;
    }
    return {};
}

std::string HttpResponse::Text() const {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::string charset = CharsetOf(Header("Content-Type"));
    // A reply that names no character set is taken for UTF-8, and one that cannot be converted is
    // given as it came.
    const std::string text = charset.empty() || charset == "utf-8" ? body : ToUtf8(body, charset).value_or(body);
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

struct Http::Transfers {
    struct Transfer {
        TaskSource<HttpResponse> source;
        // Null once the outcome is known.
        std::unique_ptr<HttpExchange> exchange;
        HttpResponse response;
        std::exception_ptr error;
    };

    // An easy handle must leave the multi handle before either is cleaned up. This body runs
    // before the members go, so both still exist here.
    ~Transfers() {
        for (const Transfer& transfer : all) {
            if (transfer.exchange) Curl().multiRemoveHandle(multi.get(), transfer.exchange->Native());
        }
    }

    bool AnyFinished() const {
        return std::any_of(all.begin(), all.end(), [](const Transfer& transfer) { return !transfer.exchange; });
    }

    void Advance() {
        if (!multi) return;
        int count = 0;
        Curl().multiPerform(multi.get(), &count);
        while (const CURLMsg* message = Curl().multiInfoRead(multi.get(), &count)) {
            Transfer* transfer = nullptr;
            Curl().easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The result is passed by value because the message does not outlive the removal of
            // its handle, which Finish does.
            Finish(*transfer, message->data.result);
        }
    }

    void Finish(Transfer& transfer, CURLcode result) {
        try {
            // Status, headers and body are read from the easy handle, so this comes before the
            // exchange is destroyed.
            transfer.response = transfer.exchange->Finish(result);
        } catch (const HttpError&) {
            transfer.error = std::current_exception();
        }
        Curl().multiRemoveHandle(multi.get(), transfer.exchange->Native());
        transfer.exchange.reset();
    }

    // Made by the first request, so that the library is loaded only by a game that goes online.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{
        nullptr, [](CURLM* multi) { return Curl().multiCleanup(multi); }};
    // A list, because libcurl holds a pointer to each transfer: the elements must keep their
    // addresses while others come and go.
    std::list<Transfer> all;
};

Http::Http() : _transfers(std::make_unique<Transfers>()) {
    Service<FrameLoop>().Add(Phase::Replies, [this] { CompleteFinished(); });
}

Http::~Http() = default;

Task<HttpResponse> Http::Send(HttpRequest request) {
    // The transfer is listed before anything can fail. A throw below leaves its exchange null, so
    // the error reaches the caller through the task in a later CompleteFinished and not out of
    // Send.
    Transfers::Transfer& transfer = _transfers->all.emplace_back();
    try {
        if (Service<Device>().InFlightMode()) throw HttpError(HttpError::Kind::Network, "The device is offline");
        if (!_transfers->multi) _transfers->multi.reset(Curl().multiInit());
        if (!_transfers->multi) throw std::bad_alloc();
        transfer.exchange = std::make_unique<HttpExchange>(std::move(request));
        // Advance gets the transfer back from this pointer, as libcurl's messages name only the
        // easy handle.
        Curl().easySetopt(transfer.exchange->Native(), CURLOPT_PRIVATE, &transfer);
        Curl().multiAddHandle(_transfers->multi.get(), transfer.exchange->Native());
    } catch (...) {
        transfer.error = std::current_exception();
    }
    return transfer.source.GetTask();
}

// Also true for transfers that have ended but whose tasks are not resolved yet.
bool Http::IsBusy() const { return !_transfers->all.empty(); }

void Http::Wait(double seconds) {
    using Stopwatch = std::chrono::steady_clock;
    const auto end = Stopwatch::now() + std::chrono::duration<double>(seconds);
    while (IsBusy()) {
        _transfers->Advance();
        // Rounded up, so that 0.4 ms left becomes a poll of 1 ms; rounded down it would be 0, and
        // the wait would end early. With no time to wait at all, the transfers have still been
        // advanced once.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Stopwatch::now());
        if (_transfers->AnyFinished() || left.count() <= 0 || !_transfers->multi) return;
        Curl().multiPoll(_transfers->multi.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
}

void Http::CompleteFinished() {
    if (!IsBusy()) return;
    _transfers->Advance();

    // Taken out first, because what resumes may send again.
    std::list<Transfers::Transfer> finished;
    for (auto next = _transfers->all.begin(); next != _transfers->all.end();) {
        // The iterator moves on before the splice, which carries the element into the other list;
        // stepping from there would walk `finished`.
        const auto transfer = next++;
        if (!transfer->exchange) finished.splice(finished.end(), _transfers->all, transfer);
    }
    for (Transfers::Transfer& transfer : finished) {
        if (transfer.error) {
            transfer.source.Fail(transfer.error);
        } else {
            transfer.source.Complete(std::move(transfer.response));
        }
    }
}

}  // namespace engine
