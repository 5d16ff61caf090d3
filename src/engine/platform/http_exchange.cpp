/*
 * Sets up one libcurl easy handle from a request and reads the reply back from it, and keeps the
 * cookies that requests share. The constructor checks the request and sets the options, then calls
 * SetBody before SetHeaders, since a packed body adds a header. While the transfer runs,
 * AppendToBody collects the reply; afterwards Finish turns libcurl's result into a response or an
 * HttpError. libcurl points into the request's body, the header list and the reply's buffer, so
 * these stay in the exchange for as long as the handle.
 */
#include "engine/platform/http_exchange.hpp"

// Before the table of its calls.
#include <curl/curl.h>

#include "engine/platform/curl_library.hpp"

#include "engine/platform/uri.hpp"

#include <fmt/core.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

// Far above any real reply; it keeps a hostile one, or a small one that unpacks to gigabytes, out of memory.
constexpr size_t kLargestReply = size_t{64} << 20;

[[noreturn]] void Refuse(const std::string& why) { throw HttpError(HttpError::Kind::InvalidRequest, why); }

// The rule for methods and header names: visible ASCII without separators. "X-Id" passes; "X Id",
// "X:Id" and the empty text do not.
bool IsToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return c > ' ' && c < 0x7F &&
               std::string_view("\"(),/:;<=>?@[\\]{}").find(static_cast<char>(c)) == std::string_view::npos;
    });
}

// libcurl would pass a line break on, and the rest of the value would become a header of its own.
bool IsHeaderValue(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](unsigned char c) { return (c < ' ' && c != '\t') || c == 0x7F; });
}

// Escapes only what cannot stand in a request line at all.
std::string EscapeStrays(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // A percent sign is left alone, so what the caller has escaped is not escaped twice: in "a
        // b%2F" only the space changes. A character beyond ASCII is escaped byte by byte.
        const bool stray = c == ' ' || static_cast<unsigned char>(c) >= 0x80;
        escaped += stray ? PercentEncode({&c, 1}) : std::string(1, c);
    }
    return escaped;
}

std::string Gzip(std::string& text) {
    constexpr int kGzipWrapper = 16;
    constexpr int kMemoryLevel = 8;
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS + kGzipWrapper, kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    // deflateBound gives the most that the packed text can take, so a single call with Z_FINISH
    // completes it, and no loop is needed.
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(text.data());
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

// libcurl's write callback, whose element size is always 1. Taking fewer bytes than offered aborts
// the transfer with CURLE_WRITE_ERROR, which Finish reports as a reply too large. The bytes arrive
// already unpacked, so the limit holds for the unpacked size.
size_t AppendToBody(char* data, size_t, size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLargestReply) return 0;
    body.append(data, count);
    return count;
}

// A line of libcurl's cookie list.
struct Cookie {
    explicit Cookie(std::string_view line) {
        constexpr std::string_view kHttpOnly = "#HttpOnly_";
        if (line.starts_with(kHttpOnly)) line.remove_prefix(kHttpOnly.size());
        // The order is that of libcurl's tab-separated columns. The last column has no tab after
        // it, so the step is held to what is left: for a value "abc" it is 3, not 4. A missing
        // column comes out empty.
        for (std::string* column : {&domain, &coversSubdomains, &path, &secure, &expiry, &name, &value}) {
            *column = line.substr(0, line.find('\t'));
            line.remove_prefix(std::min(column->size() + 1, line.size()));
        }
    }

    bool GoesToRootOf(const Uri& server) const {
        // With a leading dot the domain covers itself and its subdomains. For ".shop.test", the
        // hosts "shop.test" and "eu.shop.test" match, while "myshop.test" does not, because of the
        // dot put before the host. Without one, the host must be equal.
        const bool sameHost = domain.starts_with('.') ? ('.' + server.host).ends_with(domain) : server.host == domain;
        // libcurl dates cookies by the machine's clock.
        const bool alive = expiry == "0" || std::stoll(expiry) > std::time(nullptr);
        // An expiry of 0 marks a session cookie, which has no end date. A cookie for a deeper path
        // such as "/api" would not go to the root, so only "/" counts.
        return sameHost && alive && path == "/" && (secure != "TRUE" || server.scheme == "https");
    }

    std::string domain, coversSubdomains, path, secure, expiry, name, value;
};

}  // namespace

struct CookieJar::Share {
    // Made on first use, so that a jar alone does not load the library.
    CURLSH* Get() {
        if (!handle) {
            handle.reset(Curl().shareInit());
            if (!handle) throw std::bad_alloc();
            // Cookies are the one kind of data shared here.
            Curl().shareSetopt(handle.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        }
        return handle.get();
    }

    std::unique_ptr<CURLSH, decltype(&curl_share_cleanup)> handle{
        nullptr, [](CURLSH* share) { return Curl().shareCleanup(share); }};
};

CookieJar::CookieJar() : _share(std::make_unique<Share>()) {}

CookieJar::~CookieJar() = default;

std::vector<std::pair<std::string, std::string>> CookieJar::CookiesFor(const Uri& server) const {
    // libcurl lists cookies only through an easy handle, so one is made for the question, joined
    // to the share and thrown away. It never sends anything.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(Curl().easyInit(), Curl().easyCleanup);
    Curl().easySetopt(easy.get(), CURLOPT_SHARE, _share->Get());
    // Stays null for a jar without cookies, and the loop below then does not run.
    curl_slist* first = nullptr;
    Curl().easyGetinfo(easy.get(), CURLINFO_COOKIELIST, &first);
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> lines(first, Curl().slistFreeAll);

    std::vector<std::pair<std::string, std::string>> cookies;
    for (const curl_slist* line = lines.get(); line != nullptr; line = line->next) {
        const Cookie cookie(line->data);
        if (cookie.GoesToRootOf(server)) cookies.emplace_back(cookie.name, cookie.value);
    }
    return cookies;
}

HttpExchange::HttpExchange(HttpRequest request)
    : _request(std::move(request)),
      _headers(nullptr, Curl().slistFreeAll),
      _easy(Curl().easyInit(), Curl().easyCleanup) {
    // A throw in this constructor releases what the members already hold, and the exchange never
    // reaches the multi handle.
    if (!_easy) throw std::bad_alloc();
    const std::optional<Uri> uri = Uri::Parse(_request.url);
    if (!uri) Refuse("The address is not a valid http or https address");
    if (!IsToken(_request.method)) Refuse("The HTTP method is not valid");
    _host = uri->host;

    CURL* easy = _easy.get();
    Curl().easySetopt(easy, CURLOPT_URL,
                      uri->With(EscapeStrays(uri->path), EscapeStrays(uri->query)).ToString().c_str());
    Curl().easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // An id of ".." in a path must not lead to another resource.
    Curl().easySetopt(easy, CURLOPT_PATH_AS_IS, 1L);
    // This replaces only the word in the request line; how libcurl treats the exchange stays the
    // same. So HEAD needs the next option as well, or libcurl would wait for a body that never
    // comes.
    Curl().easySetopt(easy, CURLOPT_CUSTOMREQUEST, _request.method.c_str());
    Curl().easySetopt(easy, CURLOPT_NOBODY, _request.method == "HEAD" ? 1L : 0L);
    // Keeps libcurl from using signals for its timeouts, which would reach the whole process.
    Curl().easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Rounded up because 0 means no limit to libcurl: 0.0004 s becomes 1 ms. A negative time
    // becomes 0 and so waits for ever.
    Curl().easySetopt(easy, CURLOPT_TIMEOUT_MS, std::lround(std::ceil(std::max(0.0, _request.timeoutSeconds) * 1000)));
    // A proxy from the environment could never reach a server on this machine.
    if (_host == "127.0.0.1" || _host == "localhost" || _host == "[::1]") Curl().easySetopt(easy, CURLOPT_PROXY, "");
    Curl().easySetopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    Curl().easySetopt(easy, CURLOPT_WRITEDATA, &_replyBody);
    if (_request.decompressReply) Curl().easySetopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    if (_request.cookies) {
        // The request keeps the jar alive. It is the first member and so is destroyed last, after
        // the easy handle has let go of the share.
        Curl().easySetopt(easy, CURLOPT_SHARE, _request.cookies->_share->Get());
        // The empty name switches cookies on without reading a file.
        Curl().easySetopt(easy, CURLOPT_COOKIEFILE, "");
    }
    SetBody();
    SetHeaders();
}

void HttpExchange::SetBody() {
    // A body that is present but empty is packed too, and is then no longer empty. The empty one
    // made below for POST and PUT comes after this step and goes out plain.
    if (_request.body && _request.compressBody) {
        _request.body = Gzip(*_request.body);
        _request.headers.emplace_back("Content-Encoding", "gzip");
    }
    // Without a length, a server would wait for the body of these.
    if (!_request.body && (_request.method == "POST" || _request.method == "PUT")) _request.body.emplace();
    if (!_request.body) return;
    // The size is given outright, so a body may hold zero bytes, as a packed one does.
    Curl().easySetopt(_easy.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body->size()));
    // libcurl keeps this pointer and copies nothing; the body must not change from here on.
    Curl().easySetopt(_easy.get(), CURLOPT_POSTFIELDS, _request.body->data());
}

void HttpExchange::SetHeaders() {
    const auto add = [this](const std::string& line) {
        // Appending to an empty list makes a new head, so ownership is handed over and the
        // returned head taken back.
        _headers.reset(Curl().slistAppend(_headers.release(), line.c_str()));
    };
    for (const auto& [name, value] : _request.headers) {
        if (!IsToken(name)) Refuse("The name of a header is not valid");
        if (!IsHeaderValue(value)) Refuse(fmt::format("The value of the header {} is not valid", name));
        // For libcurl, "Name;" sends the header with an empty value, whereas "Name:" would leave
        // the header out.
        add(value.empty() ? name + ";" : name + ": " + value);
    }
    // A name without a value keeps libcurl from adding that header on its own.
    for (const char* unasked : {"Accept:", "Content-Type:", "Expect:"}) add(unasked);
    // Set once the list is complete, since libcurl does not copy it.
    Curl().easySetopt(_easy.get(), CURLOPT_HTTPHEADER, _headers.get());
}

HttpResponse HttpExchange::Finish(int result) {
    // Only a failed exchange throws. A 404 is a success to libcurl and comes back as a response.
    if (result != CURLE_OK) {
        const auto kind = result == CURLE_OPERATION_TIMEDOUT ? HttpError::Kind::Timeout : HttpError::Kind::Network;
        const char* why =
            result == CURLE_WRITE_ERROR ? "The reply is too large" : Curl().easyStrerror(static_cast<CURLcode>(result));
        // Names the host alone, so that nothing from the path or the query gets into a message.
        throw HttpError(kind, fmt::format("{}: {}", _host, why));
    }
    long status = 0;
    Curl().easyGetinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // Moves the collected body out, so an exchange can be finished only once.
    HttpResponse response{.status = static_cast<int>(status), .body = std::move(_replyBody)};
    for (curl_header* header = nullptr;
         (header = Curl().easyNextheader(_easy.get(), CURLH_HEADER, -1, header)) != nullptr;) {
        response.headers.emplace_back(header->name, header->value);
    }
    return response;
}

}  // namespace engine
