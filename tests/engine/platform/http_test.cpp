/*
 * Sends requests through the Http service to a server on this machine and checks what both ends
 * saw. The fixture's handler records each request in seen and lets reply fill in the answer, so a
 * test sets reply, calls Exchange or FailureOf, and then reads seen. Exchange alternates between
 * waiting on the service and running a frame until the task is done.
 */
#include "engine/platform/http.hpp"

#include "engine/platform/device.hpp"
#include "support/engine_test.hpp"
#include "support/serving.hpp"

#include <httplib.h>

#include <thread>

namespace engine {
namespace {

class HttpTest : public EngineTest {
protected:
    HttpTest() {
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            seen.push_back(request);
            reply(response);
        };
        server.Get(".*", handler).Post(".*", handler).Put(".*", handler);
        // Serving starts last, when the routes are in place.
        serving.emplace(server);
    }

    std::string Url(std::string_view path = "/") const {
        return fmt::format("http://127.0.0.1:{}{}", serving->port, path);
    }

    static HttpResponse Exchange(HttpRequest request) {
        const Task<HttpResponse> task = Service<Http>().Send(std::move(request));
        EXPECT_FALSE(task.IsDone());
        while (!task.IsDone()) {
            Service<Http>().Wait(1);
            Step();
        }
        return task.Result();
    }

    // Gives no value when the exchange succeeds. An exception of another type passes through and
    // fails the test.
    static std::optional<HttpError::Kind> FailureOf(HttpRequest request) {
        try {
            Exchange(std::move(request));
        } catch (const HttpError& error) {
            return error.kind;
        }
        return std::nullopt;
    }

    std::function<void(httplib::Response&)> reply = [](httplib::Response&) {};
    std::vector<httplib::Request> seen;
    httplib::Server server;
    // Declared last, so it is destroyed first, while the server, seen and reply that the handler
    // uses still exist.
    std::optional<Serving> serving;
};

TEST_F(HttpTest, SendsWhatItWasGivenAndNothingElse) {
    reply = [](httplib::Response& response) {
        response.status = 404;
        // 0xE9 is é in ISO-8859-1, so Text has to convert it by the charset of the reply.
        response.set_content("caf\xE9", "text/plain; charset=ISO-8859-1");
    };
    // Zero bytes show that the body is sent by its length and not up to the first zero.
    const std::string body(2'000'000, '\0');
    const HttpResponse response =
        Exchange({.method = "PUT", .url = Url("/a/../b?q=%2F é"), .headers = {{"X-One", "1"}}, .body = body});
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.Text(), "café");
    EXPECT_EQ(seen.at(0).method, "PUT");
    // Dots and the escape already present stay as written. Only the space and é are escaped, é as
    // its two UTF-8 bytes.
    EXPECT_EQ(seen[0].target, "/a/../b?q=%2F%20%C3%A9");
    EXPECT_TRUE(seen[0].body == body);
    EXPECT_EQ(seen[0].get_header_value("X-One"), "1");
    // Headers that an HTTP library may add by itself.
    for (const char* name : {"Content-Type", "Expect", "Accept", "Accept-Encoding"})
        EXPECT_FALSE(seen[0].has_header(name)) << name;
}

TEST_F(HttpTest, RefusesUnsafeRequestsAndFollowsNoRedirect) {
    // Each has one bad part: the scheme, the path, the method, a header's value or a header's
    // name. A line break in any of them would end its line early and begin another header.
    const HttpRequest unsafe[] = {
        {.url = "file:///etc/passwd"},
        {.url = Url("/\r\nX: 1")},
        {.method = "GET / HTTP/1.1\r\n", .url = Url()},
        {.url = Url(), .headers = {{"X", "1\r\nY: 2"}}},
        {.url = Url(), .headers = {{"X: 1", "2"}}},
    };
    for (const HttpRequest& request : unsafe) EXPECT_EQ(FailureOf(request), HttpError::Kind::InvalidRequest);

    reply = [this](httplib::Response& response) { response.set_redirect(Url("/elsewhere")); };
    EXPECT_EQ(Exchange({.url = Url()}).status, 302);
    // Exactly one request arrived, so the redirect was not followed and none of the refused ones
    // reached the server either.
    EXPECT_EQ(seen.size(), 1U);
}

TEST_F(HttpTest, CookiesGoBackOnlyWithTheirJar) {
    reply = [](httplib::Response& response) { response.set_header("Set-Cookie", "node=7"); };
    const auto jar = std::make_shared<CookieJar>();
    // The first exchange fills the jar, the second sends the cookie back, and the third has a jar
    // of its own, still empty.
    for (const auto& cookies : {jar, jar, std::make_shared<CookieJar>()}) Exchange({.url = Url(), .cookies = cookies});
    EXPECT_EQ(seen.at(1).get_header_value("Cookie"), "node=7");
    EXPECT_FALSE(seen.at(2).has_header("Cookie"));
}

TEST_F(HttpTest, CompressesBothWaysWhenAsked) {
    const std::string text(5000, 'a');
    reply = [&](httplib::Response& response) { response.set_content(text, "text/plain"); };
    const HttpResponse response =
        Exchange({.method = "POST", .url = Url(), .body = text, .decompressReply = true, .compressBody = true});
    // 5000 equal letters shrink to far less than 100 bytes, so a small length proves that the body
    // travelled compressed. The server has unpacked it again by the time it is in seen.
    EXPECT_LT(std::stoi(seen.at(0).get_header_value("Content-Length")), 100);
    EXPECT_EQ(seen[0].body, text);
    EXPECT_EQ(response.Header("content-encoding"), "gzip");
    EXPECT_EQ(response.body, text);
}

TEST_F(HttpTest, TellsATimeoutFromANetworkFailure) {
    Service<Device>().SetFlightMode(true);
    EXPECT_EQ(FailureOf({.url = Url()}), HttpError::Kind::Network);
    Service<Device>().SetFlightMode(false);
    EXPECT_EQ(FailureOf({.url = "http://127.0.0.1:1/"}), HttpError::Kind::Network);

    // It accepts connections and never answers.
    httplib::Server silent;
    // The port is bound but nothing serves it: the system takes the connection, and no code ever
    // reads the request.
    const int port = silent.bind_to_any_port("127.0.0.1");
    EXPECT_EQ(FailureOf({.url = fmt::format("http://127.0.0.1:{}/", port), .timeoutSeconds = 0.05}),
              HttpError::Kind::Timeout);
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    const SelfSignedCertificate forged;
    httplib::SSLServer impostor(forged.certificate.get(), forged.key.get());
    // A server that never came up would give the same Network failure, and the test would pass for
    // the wrong reason.
    ASSERT_TRUE(impostor.is_valid());
    const Serving secure(impostor);
    EXPECT_EQ(FailureOf({.url = fmt::format("https://127.0.0.1:{}/", secure.port)}), HttpError::Kind::Network);
}

}  // namespace
}  // namespace engine
