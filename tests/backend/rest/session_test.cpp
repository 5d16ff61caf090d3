/*
 * Wraps hand-written JSON payloads in tokens and checks what `Session` reads from them, when it
 * counts as expired, and which tokens it rejects.
 */
#include "backend/transport/session.hpp"

#include "backend/stub/samples.hpp"
#include "engine/core/clock.hpp"
#include "support/engine_test.hpp"

namespace Tavrin {
namespace {

using namespace engine;
using SessionTest = EngineTest;

TEST_F(SessionTest, ReadsUserAndExpiryFromPayloadsOfEveryLength) {
    // These ids need each amount of padding, and both of the characters that differ from standard Base64.
    for (const std::string user : {">>>???_", ">>>???_a", ">>>???_ab"}) {
        // The ids are 7, 8 and 9 characters long, so the payload lengths cover each remainder
        // modulo 3.
        const std::string token = TokenWith(R"({"exp":4102444800,"uid":")" + user + R"(","vrs":{"a":"b"}})");
        const auto session = Session::Restore(token);
        EXPECT_EQ(session->UserId(), user);
        EXPECT_EQ(session->ExpireTime(), 4102444800);
        EXPECT_EQ(session->RefreshExpireTime(), 0);
        EXPECT_FALSE(session->Created());
        EXPECT_EQ(session->ToString().find(token), std::string::npos);
    }
    // An empty token gives null, whereas a malformed one throws.
    EXPECT_EQ(Session::Restore(""), nullptr);
}

TEST_F(SessionTest, ExpiresJustAfterItsInstant) {
    Service<Clock>().SetUtcNow(1000);
    // An expiry may be a string or a number with an exponent, and the refresh token needs no user
    // id.
    const Session session(TokenWith(R"({"exp":"1000","uid":7})"), TokenWith(R"({"exp":2e3})"), true);
    EXPECT_EQ(session.CreateTime(), 1000);
    EXPECT_EQ(session.UserId(), "7");
    // At exactly 1000 the session still holds; the step then takes the clock past it.
    EXPECT_FALSE(session.IsExpired());
    Step();
    EXPECT_TRUE(session.IsExpired());
    EXPECT_FALSE(session.IsRefreshExpired());
    EXPECT_TRUE(session.HasRefreshExpired(2000.5));
}

TEST_F(SessionTest, ABrokenTokenIsAnError) {
    // The last payload is well-formed JSON, but 1e300 does not fit a 64-bit integer.
    const std::string broken[] = {
        "no dots",
        "a.!!!!.c",
        "a.b.c",
        TokenWith("[]"),
        TokenWith(R"({"exp":1})"),
        TokenWith(R"({"uid":"u"})"),
        TokenWith(R"({"exp":1,"uid":null})"),
        TokenWith(R"({"exp":1e300,"uid":"u"})"),
    };
    for (const std::string& token : broken) EXPECT_THROW(Session::Restore(token), JsonError) << token;
}

}  // namespace
}  // namespace Tavrin
