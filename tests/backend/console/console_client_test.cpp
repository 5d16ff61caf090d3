/*
 * Tests the console client in two settings. The first test runs it against a loopback backend that
 * players have filled through their own client, so sign-in, storage and sampling work together.
 * The second uses the fixture's stub server with prepared replies, and then inspects the requests
 * that arrived.
 */
#include "backend/console/console_client.hpp"

#include "backend/records/accounts.hpp"
#include "backend/records/storage.hpp"
#include "backend/rest/tavrin_http_client.hpp"
#include "backend/stub/stub_server.hpp"
#include "backend/transport/api_response_exception.hpp"
#include "devserver/loopback_server.hpp"

namespace Tavrin {
namespace {

using ConsoleClientTest = StubServerTest;

TEST_F(ConsoleClientTest, SignsInAndSamplesWhatPlayersHaveStored) {
    constexpr Int32 kNow = 1'800'000'000;
    // The backend's clock stands still at kNow, which makes the time bounds below exact.
    const devserver::LoopbackServer backend({.consolePassword = "open sesame", .now = [] { return kNow; }});
    std::map<std::string, std::string> savedByUser;
    String playerToken;
    for (const std::string device : {"first", "second", "third"}) {
        TavrinHttp::TavrinHttpClient player("http", "127.0.0.1", backend.Port(), devserver::kLocalServerKey, nullptr,
                                            true, 15, "1.0", "Linux");
        playerToken = Await(player.AuthenticateDeviceAsync({.account = TavrinHttp::AccountDevice{device}})).token;
        const std::string saved = R"({"Name":")" + device + R"("})";
        // The second object shares the collection but not the key, so it must not raise the total
        // of 3.
        Await(player.WriteStorageObjectsAsync(
            {.objects = {{"PlayerData", "Progress", saved}, {"PlayerData", "Other", "{}"}}}));
        // Kept by user, because the test cannot know which two of the three the sample will pick.
        savedByUser[player.Session()->UserId()] = saved;
    }

    ConsoleClient console("http", "127.0.0.1", backend.Port(), "unused", nullptr, 15);
    EXPECT_THROW(Await(console.Authenticate("admin", "wrong")), ApiResponseException);
    const auto fetch = [&](const ConsoleClient::ConsoleToken& token, Int32 since) {
        return Await(console.FetchRandomStorageData(token, "PlayerData", "Progress", 2, since));
    };
    // A player's token is a real one from the same backend, yet the console must refuse it.
    EXPECT_THROW(fetch(ConsoleClient::ConsoleToken(playerToken), 0), ApiResponseException);

    const ConsoleClient::ConsoleToken token = Await(console.Authenticate("admin", "open sesame"));
    const Console::ConsoleStorageDataResponse sample = fetch(token, kNow);
    // The total counts all matches, while the sample stops at the 2 asked for.
    EXPECT_EQ(sample.total_objects_matching, 3);
    EXPECT_EQ(sample.user_id_to_storage_json.size(), 2U);
    for (const auto& [user, json] : sample.user_id_to_storage_json) EXPECT_EQ(json, savedByUser.at(user));
    // The bound is inclusive: kNow finds all three players' objects, and one second later finds
    // none.
    EXPECT_TRUE(fetch(token, kNow + 1).user_id_to_storage_json.empty());
}

TEST_F(ConsoleClientTest, CarriesAbsentValuesThroughAndReportsARefusedTokenAndABadReply) {
    ConsoleClient console("http", "127.0.0.1", server.Port(), "unused", this, 15);

    const ConsoleClient::ConsoleToken token = Await(console.Authenticate("admin", std::nullopt));
    EXPECT_EQ(token.Token(), std::nullopt);

    // The refused token must still throw, and be reported once to the fixture, which was passed in
    // as `this`.
    server.Reply(401, R"({"code":16})");
    EXPECT_THROW(Await(console.FetchRandomStorageData(token, "PlayerData", "Progress", 3, -1)), ApiResponseException);
    EXPECT_EQ(reAuthentications, 1);

    // The reply is cut off after the colon, so a status of 200 still ends in a JSON error.
    server.Reply(200, R"({"token":)");
    EXPECT_THROW(Await(console.Authenticate("admin", "again")), engine::JsonError);

    const auto seen = server.Take();
    ASSERT_EQ(seen.size(), 3U);
    // The absent password is left out of the body, not sent as null.
    EXPECT_EQ(seen[0].body, R"({"username":"admin"})");
    EXPECT_FALSE(seen[0].headers.contains("Authorization"));
    // "Bearer " and no token; the server drops the trailing space, as HTTP allows.
    EXPECT_EQ(seen[1].headers.at("Authorization"), "Bearer");
    // The -1 reaches the server unchanged.
    EXPECT_EQ(
        seen[1].body,
        R"({"collection_name":"PlayerData","key_name":"Progress","min_update_epoch_seconds":-1,"num_objects":3})");
}

}  // namespace
}  // namespace Tavrin
