/*
 * Checks the console API client against a stub server, route by route. Each table entry pairs an
 * operation with the request line and body it must send; Caller turns the operation into a plain
 * function and prepares a matching reply. Arguments are generated from the parameter types and
 * positions, so a swapped pair shows up in the request. Two further tests cover the escaping of
 * values and the arguments refused before sending.
 */
#include "backend/console/api_client.hpp"
#include "backend/stub/samples.hpp"
#include "backend/stub/stub_server.hpp"

#include <functional>

namespace Tavrin::Console {
namespace {

using namespace engine;

/// A text or number tells its position among the parameters; the bearer token is "p0".
template <class Parameter>
Parameter ArgumentAt(int position) {
    // ConsoleDeleteFriendAsync, for example, gets "p0", "p1" and "p2", which gives the path
    // /account/p1/friend/p2 and the header "Bearer p0".
    if constexpr (std::is_same_v<Parameter, String>) {
        return fmt::format("p{}", position);
    } else if constexpr (std::is_same_v<Parameter, List<std::string>>) {
        // One element is enough here; the escaping test covers a list of two.
        return {fmt::format("p{}", position)};
    } else if constexpr (std::is_same_v<Parameter, Optional<Int32>>) {
        // The number is the position itself, as in "limit=3" before "cursor=p4".
        return position;
    } else {
        // Request bodies and flags come here. They do not tell their position, as
        // "authoritative=true" in the match route shows.
        return Sample<Parameter>();
    }
}

/// Calls an operation with every argument present.
struct Caller {
    // Not explicit, so that a table entry can start with a bare member pointer. The reply and
    // parameter types are deduced from it, the latter without const and reference, as the
    // comparisons in ArgumentAt need.
    template <class Reply, class... Parameters>
    Caller(Task<Reply> (ApiClient::*operation)(const Parameters&...)) {
        // Storing a std::function hides the differing signatures, so all operations fit in one
        // array. The returned task is dropped here; the test judges the outcome by the request and
        // the log.
        start = [operation](ApiClient& client) {
            // The sequence supplies the positions: three parameters give 0, 1 and 2, expanded in
            // step with their types.
            [&]<int... kPositions>(std::integer_sequence<int, kPositions...>) {
                (client.*operation)(ArgumentAt<Parameters>(kPositions)...);
            }(std::make_integer_sequence<int, sizeof...(Parameters)>());
        };
        // Replaces the default text below, which is already in place when the constructor body
        // runs.
        if constexpr (!std::is_void_v<Reply>) reply = SampleJson(ValueTypeOf<Reply>()).Dump();
    }

    std::function<void(ApiClient&)> start;
    // This is not JSON, so a route that tried to parse it would fail.
    std::string reply = "a route without a reply record ignores the text";
};

struct Expectation {
    Caller caller;
    std::string line;
    // Empty when an entry leaves it out, and then the request must have no body.
    std::string body;
};

// Bodies are compared as text, with their keys in alphabetical order. Text fields hold their own
// names, so a value under the wrong key is noticed. Numbers such as 9007199254741041 are odd and
// above 2^53, so passing through a double would change them. Each query parameter ends in "&",
// including the last. Where an id is in both path and body, "p1" and "id" tell the two sources
// apart.
const Expectation kRoutes[] = {
    {&ApiClient::ConsoleAuthenticateAsync, "POST /v2/console/authenticate",
     R"({"password":"password","username":"username"})"},
    {&ApiClient::ConsoleFetchStorageDataAsync, "POST /v2/console/storage/fetch/random",
     R"({"collection_name":"collection_name","key_name":"key_name","min_update_epoch_seconds":9007199254741041,)"
     R"("num_objects":11})"},
    {&ApiClient::ConsoleDeleteAccountsAsync, "DELETE /v2/console/account"},
    {&ApiClient::ConsoleListAccountsAsync, "GET /v2/console/account?filter=p1&cursor=p2&"},
    {&ApiClient::ConsoleDeleteAccountAsync, "DELETE /v2/console/account/p1"},
    {&ApiClient::ConsoleGetAccountAsync, "GET /v2/console/account/p1"},
    {&ApiClient::ConsoleUpdateAccountAsync, "POST /v2/console/account/p1",
     R"({"avatar_url":"avatar_url","device_ids":{"1":"device_ids"},"display_name":"display_name",)"
     R"("email":"email","id":"id","lang_tag":"lang_tag","location":"location","metadata":"metadata",)"
     R"("password":"password","timezone":"timezone","username":"username","wallet":"wallet"})"},
    {&ApiClient::ConsoleBanAccountAsync, "POST /v2/console/account/p1/ban"},
    {&ApiClient::ConsoleExportAccountAsync, "GET /v2/console/account/p1/export"},
    {&ApiClient::ConsoleGetFriendsAsync, "GET /v2/console/account/p1/friend"},
    {&ApiClient::ConsoleDeleteFriendAsync, "DELETE /v2/console/account/p1/friend/p2"},
    {&ApiClient::ConsoleGetUserGuildAsync, "GET /v2/console/account/p1/guild"},
    {&ApiClient::ConsoleDeleteGuildUserAsync, "DELETE /v2/console/account/p1/guild/p2"},
    {&ApiClient::ConsoleUnbanAccountAsync, "POST /v2/console/account/p1/unban"},
    {&ApiClient::ConsoleUnlinkAppleAsync, "POST /v2/console/account/p1/unlink/apple"},
    {&ApiClient::ConsoleUnlinkDeviceAsync, "POST /v2/console/account/p1/unlink/device",
     R"({"device_id":"device_id","id":"id"})"},
    {&ApiClient::ConsoleUnlinkEmailAsync, "POST /v2/console/account/p1/unlink/email"},
    {&ApiClient::ConsoleUnlinkFacebookAsync, "POST /v2/console/account/p1/unlink/facebook"},
    {&ApiClient::ConsoleUnlinkFacebookInstantGameAsync, "POST /v2/console/account/p1/unlink/facebookinstantgame"},
    {&ApiClient::ConsoleUnlinkGameCenterAsync, "POST /v2/console/account/p1/unlink/gamecenter"},
    {&ApiClient::ConsoleUnlinkGoogleAsync, "POST /v2/console/account/p1/unlink/google"},
    {&ApiClient::ConsoleUnlinkZarnikIdAsync, "POST /v2/console/account/p1/unlink/zarnik",
     R"({"id":"id","zarnik_id":"zarnik_id"})"},
    {&ApiClient::ConsoleGetWalletLedgerAsync, "GET /v2/console/account/p1/wallet"},
    {&ApiClient::ConsoleDeleteWalletLedgerAsync, "DELETE /v2/console/account/p1/wallet/p2"},
    {&ApiClient::ConsoleListApiEndpointsAsync, "GET /v2/console/api/endpoints"},
    {&ApiClient::ConsoleCallApiEndpointAsync, "POST /v2/console/api/endpoints/p1",
     R"({"body":"body","rpc_method":"rpc_method","user_id":"user_id"})"},
    {&ApiClient::ConsoleAuthenticateOktaAsync, "POST /v2/console/authenticate_okta", R"({"token":"token"})"},
    {&ApiClient::ConsoleGetConfigAsync, "GET /v2/console/config"},
    {&ApiClient::ConsoleGetConsoleUIConfigAsync, "GET /v2/console/config/ui"},
    {&ApiClient::ConsoleGetDeepLinkUrlAsync, "GET /v2/console/deep_link"},
    {&ApiClient::ConsoleStopHammertimeAsync, "GET /v2/console/hammertime"},
    {&ApiClient::ConsoleListLeaderboardsAsync, "GET /v2/console/leaderboard"},
    {&ApiClient::ConsoleCreateLeaderboardAsync, "POST /v2/console/leaderboard/create",
     R"({"id":"id","operator":8,"sort_order":10,"title":"title"})"},
    {&ApiClient::ConsoleDeleteLeaderboardAsync, "POST /v2/console/leaderboard/delete", R"({"id":"id"})"},
    {&ApiClient::ConsoleGetLeaderboardAsync, "GET /v2/console/leaderboard/p1"},
    {&ApiClient::ConsoleDeleteLeaderboardRecordAsync, "DELETE /v2/console/leaderboard/p1/owner/p2"},
    {&ApiClient::ConsoleListLeaderboardRecordsAsync,
     "GET /v2/console/leaderboard/p1/records?owner_ids=p2&limit=3&cursor=p4&"},
    {&ApiClient::ConsoleAdminResetFeatureDefaultDataAsync, "POST /v2/console/live_op/default_data/reset",
     R"({"feature_id":"feature_id"})"},
    {&ApiClient::ConsoleAdminUpdateFeatureDefaultDataAsync, "POST /v2/console/live_op/default_data/update",
     R"({"feature_id":"feature_id","new_data":"new_data"})"},
    {&ApiClient::ConsoleAdminEditLiveOpRoundAsync, "POST /v2/console/live_op/edit",
     R"({"end_epoch_seconds":9007199254741027,"feature_id":"feature_id","round_data":"round_data",)"
     R"("round_id":"round_id","start_epoch_seconds":9007199254741031})"},
    {&ApiClient::ConsoleListMatchesAsync,
     "GET /v2/console/match?limit=1&authoritative=true&label=p3&min_size=4&max_size=5&query=p6&"},
    {&ApiClient::ConsoleGetMatchStateAsync, "GET /v2/console/match/p1/state"},
    {&ApiClient::ConsoleGetStatusAsync, "GET /v2/console/status"},
    {&ApiClient::ConsoleDeleteStorageAsync, "DELETE /v2/console/storage"},
    {&ApiClient::ConsoleListStorageAsync, "GET /v2/console/storage?user_id=p1&key=p2&collection=p3&cursor=p4&"},
    {&ApiClient::ConsoleAdminClearUserStorageAsync, "DELETE /v2/console/storage/clear?user_id=p1&"},
    {&ApiClient::ConsoleListStorageCollectionsAsync, "GET /v2/console/storage/collections"},
    {&ApiClient::ConsoleDeleteStorageObjectAsync, "DELETE /v2/console/storage/p1/p2/p3?version=p4&"},
    {&ApiClient::ConsoleGetStorageAsync, "GET /v2/console/storage/p1/p2/p3"},
    {&ApiClient::ConsoleWriteStorageObjectAsync, "PUT /v2/console/storage/p1/p2/p3",
     R"({"collection":"collection","key":"key","permission_read":15,"permission_write":16,"user_id":"user_id",)"
     R"("value":"value","version":"version"})"},
    {&ApiClient::ConsoleDeleteStorageObject2Async, "DELETE /v2/console/storage/p1/p2/p3/p4"},
    {&ApiClient::ConsoleAdminGetAllUpdateCheckRulesAsync, "GET /v2/console/updatecheck"},
    {&ApiClient::ConsoleAdminAddUpdateCheckRuleAsync, "POST /v2/console/updatecheck/add_rule",
     R"({"action":"NONE","platform":"IOS","version_end":"version_end","version_start":"version_start"})"},
    {&ApiClient::ConsoleAdminRemoveUpdateCheckRuleAsync, "POST /v2/console/updatecheck/remove_rule",
     R"({"action":"NONE","platform":"IOS","version_end":"version_end","version_start":"version_start"})"},
    {&ApiClient::ConsoleDeleteUserAsync, "DELETE /v2/console/user?username=p1&"},
    {&ApiClient::ConsoleListUsersAsync, "GET /v2/console/user"},
    {&ApiClient::ConsoleAddUserAsync, "POST /v2/console/user",
     R"({"email":"email","newsletter_subscription":true,"password":"password","role":"USER_ROLE_READONLY",)"
     R"("username":"username"})"},
    {&ApiClient::ConsoleGdprAccessRequestAsync, "GET /v2/gdpr/access/p1"},
    {&ApiClient::ConsoleGdprDeleteRequestAsync, "DELETE /v2/gdpr/delete/p1"},
    {&ApiClient::ConsoleAdminGiftsGetAsync, "POST /v2/gifts", R"({"user_id":"user_id"})"},
    {&ApiClient::ConsoleAdminGiftsAddAsync, "PUT /v2/gifts",
     R"({"new_gifts":[{"amount":6,"type":"type"}],"user_id":"user_id"})"},
    {&ApiClient::ConsoleAdminGetLiveOpsAsync, "GET /v2/live_op"},
    {&ApiClient::ConsoleAdminScheduleLiveOpAsync, "PUT /v2/live_op",
     R"({"end_epoch_seconds":9007199254741027,"round_data":"round_data","start_epoch_seconds":9007199254741031,)"
     R"("type":"type"})"},
    {&ApiClient::ConsoleAdminGetLiveOpTypeDefaultDataAsync, "GET /v2/live_op/default_data"},
    {&ApiClient::ConsoleAdminDeleteLiveOpAsync, "DELETE /v2/live_op/p1"},
};
// Adding or dropping a route breaks the build until this count is changed with it.
static_assert(std::size(kRoutes) == 65);

class ConsoleRoutesTest : public StubServerTest {
protected:
    // The base class is built before this member, so the server already has its port.
    ApiClient client{{.scheme = "http", .host = "127.0.0.1", .port = server.Port()},
                     HttpRequestAdapter::WithGzip(nullptr, false, false),
                     15};
};

// An operation that fails is logged, which fails the test.
TEST_F(ConsoleRoutesTest, EveryRouteSendsItsRequestAndReadsAFullReply) {
    const auto logger = std::make_shared<RecordingLogger>();
    client.HttpAdapter().SetLogger(logger);
    for (const auto& [caller, line, body] : kRoutes) {
        // Names the route in a failure, since all entries share the same assertions.
        SCOPED_TRACE(line);
        // The reply has to be in place before the request goes out.
        server.Reply(200, caller.reply);

        caller.start(client);
        // The caller kept no task to await, so the operation must run to its end here before the
        // checks.
        Settle();

        auto seen = server.Take();
        // Stops the whole test, not just this entry, because the checks below read the first
        // request.
        ASSERT_EQ(seen.size(), 1U);
        EXPECT_EQ(seen[0].line, line);
        EXPECT_EQ(seen[0].body, body);
        EXPECT_FALSE(seen[0].headers.contains("Grpc-metadata-Version"));
        // The prefix also matches "authenticate_okta", so both sign-in routes are expected to
        // carry no token.
        const bool signsIn = line.starts_with("POST /v2/console/authenticate");
        // Indexing adds an empty value for a missing header, which lets absence compare equal to
        // "". That is why `seen` is not const.
        EXPECT_EQ(seen[0].headers["Authorization"], signsIn ? "" : "Bearer p0");
        // The receipt must be the last line, so an error logged after it, such as for an
        // unreadable reply, is caught. The contents stay empty although the server sent text.
        EXPECT_EQ(logger->lines.back(), "Received: status=OK, contents=''");
    }
}

TEST_F(ConsoleRoutesTest, EscapesEveryValueAndLeavesOutAbsentOnes) {
    // Each value holds characters with a meaning in a URL. The slash must not split the path, "&"
    // and "=" must not start a second limit parameter, and a bare "+" could be read as a space.
    Await(client.ConsoleListLeaderboardRecordsAsync("t", "a/b", {"x&limit=1", "y z"}, std::nullopt, "c+d="));
    Await(client.ConsoleListAccountsAsync("t", std::nullopt, std::nullopt));

    const auto seen = server.Take();
    // The list repeats its name for each element, and the absent limit leaves no trace.
    EXPECT_EQ(seen.at(0).line,
              "GET /v2/console/leaderboard/a%2Fb/records?owner_ids=x%26limit%3D1&owner_ids=y%20z&cursor=c%2Bd%3D&");
    // With every filter absent, even the question mark goes.
    EXPECT_EQ(seen.at(1).line, "GET /v2/console/account");
}

TEST_F(ConsoleRoutesTest, SendsNothingThatCouldReachAnotherRoute) {
    // Gives the message of the refusal, or empty text if the call went through. It is generic
    // because the operations return different task types; an exception of another type escapes and
    // fails the test.
    const auto refusal = [](const auto& task) -> std::string {
        try {
            Await(task);
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        return "";
    };
    // Percent-escaping leaves dots as they are, so these need a refusal of their own. In a path,
    // "friend/.." resolves to the account itself, whose DELETE route removes the account instead
    // of a friend.
    for (const char* friendId : {"", ".", ".."}) {
        EXPECT_NE(refusal(client.ConsoleDeleteFriendAsync("t", "u1", friendId)), "") << friendId;
    }
    // Without its id the path would be that of ConsoleDeleteAccountsAsync.
    EXPECT_EQ(refusal(client.ConsoleDeleteAccountAsync("t", std::nullopt)), "'id' is required but was null.");
    EXPECT_EQ(refusal(client.ConsoleAuthenticateAsync(std::nullopt)), "'body' is required but was null.");
    // Shows that the refusals came before any request was sent.
    EXPECT_TRUE(server.Take().empty());
}

}  // namespace
}  // namespace Tavrin::Console
