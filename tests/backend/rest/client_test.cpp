/*
 * Checks how the client behaves around a call: headers, timeouts, URL encoding, refusals,
 * callbacks, session changes, logging, cookies and certificates. Some tests go through the stub
 * server and wait with Await or Sent; others install HeldNetwork, which keeps requests unanswered
 * so that the test decides when and in what order they finish. HeldNetwork has to be installed
 * before the call is made. The fixture's client starts with a session for the user "old", so a
 * replaced session can be told from an untouched one, and reAuthentications counts the requests
 * for a new sign-in.
 */
#include "backend/records/accounts.hpp"
#include "backend/records/common.hpp"
#include "backend/records/diagnostics.hpp"
#include "backend/records/leaderboards.hpp"
#include "backend/records/live_events.hpp"
#include "backend/records/storage.hpp"
#include "backend/rest/tavrin_http_client.hpp"
#include "backend/stub/samples.hpp"
#include "backend/stub/stub_server.hpp"
#include "backend/transport/network.hpp"
#include "engine/core/clock.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace TavrinHttp {
namespace {

using namespace engine;
using Tavrin::ApiResponseException;
using Tavrin::GrpcStatusCode;
using testing::ElementsAre;

/// Keeps requests back until the test answers them.
struct HeldNetwork : Tavrin::Network {
    // The returned task stays open until the test completes or fails the source of the same index.
    Task<HttpResponse> Send(HttpRequest request) override {
        requests.push_back(std::move(request));
        return replies.emplace_back().GetTask();
    }

    // Grows in step with replies: requests[i] is answered through replies[i], in the order of the
    // calls.
    std::vector<HttpRequest> requests;
    std::vector<TaskSource<HttpResponse>> replies;
};

// Hands itself to the clients it makes. The base class is built first, so the server's port is
// known when the client member is initialized.
class RestClientTest : public Tavrin::StubServerTest {
protected:
    // Runs after the member initializers, so the client exists by now.
    RestClientTest() { client->AssignSession(Tavrin::Session::Restore(TokenOf("old"))); }

    // The doubled braces are fmt's escape for single ones: "old" gives {"exp":1,"uid":"old"}. The
    // name goes in unescaped, so it must not contain quotes.
    static std::string TokenOf(std::string_view user) {
        return Tavrin::TokenWith(fmt::format(R"({{"exp":1,"uid":"{}"}})", user));
    }

    // The version is a parameter because it ends up in a header, which one test fills with
    // forbidden characters.
    std::unique_ptr<TavrinHttpClient> NewClient(std::string scheme, int port, std::string version = "1.2") {
        return std::make_unique<TavrinHttpClient>(scheme, "127.0.0.1", port, "key", this, true, 15, version, "Linux");
    }

    // Returns the oldest request not yet taken and discards the rest, so earlier requests must be
    // taken first. A failed call throws from Await, and at(0) throws if nothing arrived.
    template <class Reply>
    Tavrin::StubServer::Request Sent(const Task<Reply>& call) {
        Await(call);
        return server.Take().at(0);
    }

    // A pointer, so that tests can destroy the client or put another in its place.
    std::unique_ptr<TavrinHttpClient> client = NewClient("http", server.Port());
};

TEST_F(RestClientTest, SendsItsHeadersInOrderWithTheCurrentTimeAndTimeout) {
    const HeldNetwork& network = runtime.Emplace<Tavrin::Network, HeldNetwork>();
    // The fraction tells truncation from rounding: SentAt must be 1800000000, not 1800000001.
    Service<Clock>().SetUtcNow(1'800'000'000.7);
    client->SetTimeout(3);

    client->ServerTimeAsync();

    const HttpRequest& request = network.requests.at(0);
    EXPECT_EQ(request.headers, (HttpHeaders{{"Accept", "application/json"},
                                            {"Grpc-metadata-Version", "1.2"},
                                            {"Grpc-metadata-Platform", "Linux"},
                                            {"Grpc-metadata-SentAt", "1800000000"},
                                            {"Authorization", "Bearer " + TokenOf("old")}}));
    EXPECT_EQ(request.timeoutSeconds, 3);
    // No body at all, which is different from an empty one.
    EXPECT_EQ(request.body, std::nullopt);
}

TEST_F(RestClientTest, ATimeoutOfZeroOrLessHasElapsedBeforeTheCallIsSent) {
    const HeldNetwork& network = runtime.Emplace<Tavrin::Network, HeldNetwork>();
    for (const int seconds : {0, -5}) {
        client->SetTimeout(seconds);
        const auto call = client->ServerTimeAsync();
        // Checked without waiting: the task must already be finished when the call returns.
        ASSERT_TRUE(call.IsDone()) << seconds;
        try {
            call.Result();
            ADD_FAILURE() << seconds;
        } catch (const HttpError& error) {
            EXPECT_EQ(error.kind, HttpError::Kind::Timeout);
        }
    }
    EXPECT_TRUE(network.requests.empty());
    // A timeout says nothing about the session, so no new sign-in is asked for.
    EXPECT_EQ(reAuthentications, 0);
}

// The server has done the work; it only had nothing to say. Where a reply is expected, nothing is still unreadable.
TEST_F(RestClientTest, AnEmptySuccessIsTheReplyOfACallThatReturnsNothing) {
    HeldNetwork& network = runtime.Emplace<Tavrin::Network, HeldNetwork>();
    const Task<Empty> deleted = client->DeleteStorageObjectsAsync({});
    const Task<Empty> ready = client->ReadinessAsync();
    const Task<ServerTime> time = client->ServerTimeAsync();
    // The indexes follow the order of the three calls above.
    network.replies.at(0).Complete(HttpResponse{.status = 204});
    network.replies.at(1).Complete(HttpResponse{.status = 200});
    network.replies.at(2).Complete(HttpResponse{.status = 200});
    EXPECT_NO_THROW(deleted.Result());
    EXPECT_NO_THROW(ready.Result());
    // The same empty 200 that satisfied ReadinessAsync fails here, because a ServerTime has to be
    // read from it.
    EXPECT_THROW(time.Result(), JsonError);
}

TEST_F(RestClientTest, LeavesOutAbsentValuesAndKeepsTheRestInTheirPlace) {
    // With no values left, the question mark goes too.
    EXPECT_EQ(Sent(client->DeleteFeatureRoundAsync({})).line, "DELETE /v2/feature_rounds");
    // Empty is not absent: the parameter stays, with nothing after the equals sign.
    EXPECT_EQ(Sent(client->DeleteFeatureRoundsAsync({.id = ""})).line, "DELETE /v2/feature_rounds/feature?id=&");
    EXPECT_EQ(Sent(client->AssociateZarnikIdAsync({.id = ""})).line, "PUT /v2/account/associate_zarnik_id/");
    // In a path, the slash is escaped as %2F and é as its two UTF-8 bytes. The unset sort_order
    // disappears, while the unset limit is sent as 0, and a list repeats its name once per
    // element.
    EXPECT_EQ(
        Sent(client->ListLeaderboardRecordsAsync({.owner_ids = {"a", "b"}, .leaderboard_id = "é /", .offset = -3}))
            .line,
        "GET /v2/leaderboard/%C3%A9%20%2F?limit=0&offset=-3&owner_ids=a&owner_ids=b&");
    // In a query, '=' and '/' stay as they are, unlike the slash in a path. "%41" already reads as
    // an escape and is kept, while the lone final '%' becomes %25.
    EXPECT_EQ(Sent(client->DeleteFeatureRoundsAsync({.id = "a&b=c#d+/ é\n%41%"})).line,
              "DELETE /v2/feature_rounds/feature?id=a%26b=c%23d%2B/%20%C3%A9%0A%41%25&");

    const auto link = Sent(client->LinkFacebookAsync({.sync = false}));
    EXPECT_EQ(link.line, "POST /v2/account/link/facebook?sync=false&");
    // The body is the account, which was not given, so it is sent as JSON null.
    EXPECT_EQ(link.body, "null");
}

TEST_F(RestClientTest, ARequestThatCannotBeSentSafelyFailsItsTask) {
    // An absent id cannot fill the path, and "." or ".." would be read as a relative step:
    // unlink_zarnik_id/.. names /v2/account/. An empty id is accepted, as shown above.
    for (const String& id : {String(), String("."), String("..")}) {
        const auto call = client->UnlinkZarnikIdAsync({.id = id});
        EXPECT_THROW(Await(call), std::invalid_argument);
    }
    // A line break would end the version header and make "X-Admin: 1" a header of its own.
    for (const char forbidden : {'\r', '\n', '\0'}) {
        const auto call = NewClient("http", server.Port(), std::string("1") + forbidden + "X-Admin: 1")->EchoAsync();
        EXPECT_THROW(Await(call), HttpError);
    }
    // JSON has no way to write NaN, so the request fails before it is sent.
    const auto notANumber = client->CodeGenEchoAsync({.filled_double = std::nan("")});
    EXPECT_THROW(Await(notANumber), JsonError);
    // This client was never given a session, which ServerTimeAsync needs for its header.
    const auto withoutSession = NewClient("http", server.Port())->ServerTimeAsync();
    EXPECT_THROW(Await(withoutSession), std::logic_error);
    EXPECT_TRUE(server.Take().empty());
}

TEST_F(RestClientTest, AnErrorReplyBecomesAnExceptionAndMayAskForANewSignIn) {
    // In these rows a sign-in is asked for when the status is 401 or the gRPC code is 16, so the
    // 403 counts as well. The code may also be a string, as in "16". An error object becomes the
    // data itself, a string is wrapped under "error", and an array is dropped. Numbers without a
    // name, 599 and 99, are printed as they are.
    const struct {
        int status;
        std::string body;
        std::string_view text;
        std::string_view data;
        int signIns;
    } cases[] = {
        {401, R"({"code":16,"message":"Expired","error":"why"})",
         "Unauthorized, Message='Expired', GrpcStatusCode=UNAUTHENTICATED", R"({"error":"why"})", 1},
        {401, "{}", "Unauthorized, Message='', GrpcStatusCode=OK", "{}", 1},
        {403, R"({"code":"16"})", "Forbidden, Message='', GrpcStatusCode=UNAUTHENTICATED", "{}", 1},
        {409, R"({"code":6,"error":{"b":1,"a":"x"}})", "Conflict, Message='', GrpcStatusCode=ALREADY_EXISTS",
         R"({"b":1,"a":"x"})", 0},
        {502, "<html>Bad gateway</html>", "BadGateway, Message='', GrpcStatusCode=OK", "{}", 0},
        {599, R"({"code":99,"error":[1]})", "599, Message='', GrpcStatusCode=99", "{}", 0},
    };
    for (const auto& [status, body, text, data, signIns] : cases) {
        SCOPED_TRACE(body);
        server.Reply(status, body);
        reAuthentications = 0;
        std::optional<ApiResponseException> error;
        int signInsBeforeCallback = -1;
        // Notes the count at the moment of the callback, which proves that the sign-in is
        // requested before the caller hears of the refusal.
        const auto apiFail = [&](const ApiResponseException& refusal) {
            error = refusal;
            signInsBeforeCallback = reAuthentications;
        };

        // The success and generic callbacks may be null.
        client->ServerTime(nullptr, apiFail, nullptr);
        Settle();

        ASSERT_TRUE(error);
        EXPECT_EQ(error->ToString(), fmt::format("ApiResponseException(HttpStatusCode={})", text));
        EXPECT_EQ(ToJson(error->data).Dump(), data);
        EXPECT_EQ(signInsBeforeCallback, signIns);
        EXPECT_EQ(server.Take().size(), 1U) << "A refused call is not repeated.";
    }
}

TEST_F(RestClientTest, ExactlyOneCallbackRunsEvenIfItThrows) {
    std::vector<std::string> ran;
    // The inner lambda takes const auto& so that it fits all three callback types, and copies the
    // name because it outlives this call.
    const auto noteAndThrow = [&](const char* name) {
        return [&ran, name](const auto&) {
            ran.emplace_back(name);
            throw std::runtime_error("from the callback");
        };
    };
    const auto call = [&](int status, const char* reply, const char* id) {
        server.Reply(status, reply);
        client->UnlinkZarnikId({.id = id}, noteAndThrow("success"), noteAndThrow("api"), noteAndThrow("generic"));
        Settle();
    };
    call(200, "{}", "z");
    call(200, "null", "z");
    call(500, "{}", "z");
    call(200, "not JSON", "z");
    // Fails before anything is sent, so it lands in the generic callback and its queued reply
    // stays unused.
    call(200, "{}", "..");

    EXPECT_THAT(ran, ElementsAre("success", "success", "api", "generic", "generic"));
    // One logged error per callback that threw. Taking them also keeps them from failing the test.
    EXPECT_EQ(log.TakeErrors("from the callback"), 5);
}

TEST_F(RestClientTest, OnlyASuccessfulSignInReplacesTheSession) {
    // Status 200 alone is not enough: none of these bodies yields a readable token.
    for (const char* reply : {"null", "{}", R"({"token":"broken"})", "cut sh"}) {
        server.Reply(200, reply);
        EXPECT_THROW(Await(client->AuthenticateDeviceAsync({})), JsonError) << reply;
        EXPECT_EQ(client->Session()->UserId(), "old");
    }
    server.Reply(200, ToJson(Session{.created = true, .token = TokenOf("new"), .refresh_token = TokenOf("r")}).Dump());
    Await(client->AuthenticateDeviceAsync({}));
    EXPECT_TRUE(client->Session()->Created());
    EXPECT_EQ(client->Session()->RefreshToken(), TokenOf("r"));

    // Clears the sign-in requests, or Sent would return the first of those.
    server.Take();
    EXPECT_EQ(Sent(client->ReadinessAsync()).headers["Authorization"], "Bearer " + TokenOf("new"));
}

TEST_F(RestClientTest, CallsOutliveTheirClientButNoLongerAskForASignIn) {
    const HeldNetwork& network = runtime.Emplace<Tavrin::Network, HeldNetwork>();
    const auto signIn = client->AuthenticateDeviceAsync({});
    const auto refused = client->ReadinessAsync();
    const auto late = client->ReadinessAsync();
    network.replies.at(2).Fail(std::make_exception_ptr(HttpError(HttpError::Kind::Timeout, "late")));
    // Two calls are still open here; they must finish without touching the client.
    client.reset();
    network.replies.at(0).Complete(HttpResponse{.status = 200, .body = ToJson(Session{.token = TokenOf("u")}).Dump()});
    network.replies.at(1).Complete(HttpResponse{.status = 401});

    EXPECT_EQ(signIn.Result().token, TokenOf("u"));
    EXPECT_THROW(refused.Result(), ApiResponseException);
    EXPECT_THROW(late.Result(), HttpError);
    // The 401 would have asked for a sign-in had the client still existed.
    EXPECT_EQ(reAuthentications, 0);
}

TEST_F(RestClientTest, TheLogShowsNoBodyAndNoToken) {
    const auto logger = std::make_shared<Tavrin::RecordingLogger>();
    client->SetLogger(logger);
    // The word is in the request and in the reply, and must show up in neither log line.
    server.Reply(200, R"({"token":"secret"})");

    Await(client->UpdateAccountAsync({.display_name = "secret"}));

    // The body is reported by size: {"display_name":"secret"} is 25 bytes.
    EXPECT_THAT(logger->lines,
                ElementsAre(fmt::format("Send: method='PUT', uri='http://127.0.0.1:{}/v2/account', body='25 bytes'",
                                        server.Port()),
                            "Received: status=OK, contents=''"));
}

TEST_F(RestClientTest, KeepsTheServersCookies) {
    EXPECT_EQ(client->GetCookieString(), "");
    server.Reply(
        200, "{}",
        {{"Set-Cookie", "a=1; Path=/"}, {"Set-Cookie", "b=2; Path=/; HttpOnly"}, {"Set-Cookie", "c=3; Path=/v2"}});
    Sent(client->EchoAsync());

    // The cookie c is missing because its path is /v2, yet the request to /v2/echo below carries
    // it.
    EXPECT_EQ(client->GetCookieString(), "a=1;b=2");
    EXPECT_THAT(Sent(client->EchoAsync()).headers["Cookie"], testing::HasSubstr("c=3"));
}

TEST_F(RestClientTest, NoCredentialGoesToAServerWithAnUntrustedCertificate) {
    Tavrin::StubServer impostor(Tavrin::StubServer::Security::UntrustedCertificate);
    // Replaces the fixture's client, since the scheme and port are fixed at construction.
    client = NewClient("https", impostor.Port());

    const auto signIn = client->AuthenticateEmailAsync({.account = AccountEmail{"a@example.com", "password"}});

    EXPECT_THAT([&] { Await(signIn); }, testing::ThrowsMessage<HttpError>(testing::HasSubstr("certificate")));
    // The handshake must fail before the request, with its password, is written.
    EXPECT_TRUE(impostor.Take().empty());
}

}  // namespace
}  // namespace TavrinHttp
