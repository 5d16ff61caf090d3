/*
 * Drives the client through a table of 86 calls against a stub server and checks what goes over
 * the wire, what stays in the session and what reaches the log. A row names a client method, from
 * which the request and reply types are deduced; the request is filled with sample values and the
 * reply is made to fit the reply type. One client, one server and one logger serve the whole
 * table, so a pass of the loop queues its reply and puts the session back before it starts its
 * call. The rows are then compared as exact text, down to field order and the trailing '&' of a
 * query.
 */
#include "backend/records/accounts.hpp"
#include "backend/records/common.hpp"
#include "backend/records/configuration.hpp"
#include "backend/records/diagnostics.hpp"
#include "backend/records/gifts.hpp"
#include "backend/records/leaderboards.hpp"
#include "backend/records/live_events.hpp"
#include "backend/records/messaging.hpp"
#include "backend/records/profiles.hpp"
#include "backend/records/storage.hpp"
#include "backend/rest/tavrin_http_client.hpp"
#include "backend/stub/samples.hpp"
#include "backend/stub/stub_server.hpp"

#include <functional>

namespace TavrinHttp {
namespace {

using namespace engine;
using Client = TavrinHttpClient;
using Tavrin::SampleJson;

// What a row expects of credentials and logging. The four constants below are the combinations in
// use.
struct Access {
    // The complete header value, scheme included, since the test compares it for equality.
    std::string_view authorization;
    // When false, the log must show empty contents although the server did send a body.
    bool logsReply;
};

// For calls that open or renew a session. The client already holds a session when they run, so
// this also shows that they don't send its Bearer token.
constexpr Access kSignIn{"Basic a2V5Og==", false};
// Same header as a sign-in, but the reply may be logged. Echo and version use it.
constexpr Access kProbe{"Basic a2V5Og==", true};
// The token has to be the one that the test restores into its session below; change both together.
// It marks calls that use the session but whose replies stay out of the log.
constexpr Access kSecret{"Bearer h.eyJleHAiOjEsInVpZCI6InUifQ.s", false};
// Takes its header from kSecret, so the two differ in logging alone and kSecret must be declared
// first.
constexpr Access kPlain{kSecret.authorization, true};

/// Makes a call with every field of its request set.
struct Caller {
    // Both types are deduced from the method pointer, and the pack is empty for a method without a
    // request. Not explicit, so that a row can begin with a bare method pointer. The lambda copies
    // the pointer and drops the returned task: nobody looks at the result here, and a failure
    // shows through the log instead.
    template <class Reply, class... Request>
    Caller(Task<Reply> (Client::*call)(const Request&...))
        : start([call](Client& client) { (client.*call)(Tavrin::Sample<Request>()...); }),
          replyType(&ValueTypeOf<Reply>()) {}

    // Hides the differing signatures, which lets all rows share one array type.
    std::function<void(Client&)> start;
    // Compared by address to recognise calls that reply with a Session, and passed to SampleJson
    // to build the reply for the others.
    const ValueType* replyType;
};

// Filled by position in the table and unpacked by position in the loop, so reordering the members
// means changing both.
struct Expectation {
    Caller caller;
    Access access;
    // Method, path and query as the server receives them. It doubles as the label of a failing
    // row.
    std::string line;
    // Rows may leave this out; it is then empty, and the request must arrive without a body.
    std::string body;
};

// The expected texts follow from the sample values: a string holds its field's name, and small
// integers equal the length of that name, as in limit=5, offset=6 and num_accepts=11. A mixed-up
// field therefore shows at once. AuthenticateDeviceAsync, for example, must put create, zarnik_id
// and utc_offset into the query and leave just the id for the body. The large timestamp_seconds is
// odd and above 2^53, so a detour through a double would change its digits and fail the row. The
// table is built during static initialization, before a fixture exists.
const Expectation kCalls[] = {
    {&Client::AuthenticateAppleAsync, kSignIn, "POST /v2/account/authenticate/apple?create=true&",
     R"({"token":"token"})"},
    {&Client::AuthenticateDeviceAsync, kSignIn,
     "POST /v2/account/authenticate/device?create=true&zarnik_id=zarnik_id&utc_offset=10&", R"({"id":"id"})"},
    {&Client::AuthenticateEmailAsync, kSignIn, "POST /v2/account/authenticate/email?create=true&",
     R"({"email":"email","password":"password"})"},
    {&Client::AuthenticateEmailRequestCodeAsync, kSignIn, "POST /v2/login/email/get_code",
     R"({"email":"email","create":true})"},
    {&Client::AuthenticateEmailVerifyCodeAsync, kSignIn, "POST /v2/login/email/verify_code",
     R"({"email":"email","code":"code","create":true})"},
    {&Client::AuthenticateFacebookAsync, kSignIn, "POST /v2/account/authenticate/facebook?create=true&sync=true&",
     R"({"token":"token"})"},
    {&Client::AuthenticateFacebookInstantGameAsync, kSignIn,
     "POST /v2/account/authenticate/facebookinstantgame?create=true&",
     R"({"signed_player_info":"signed_player_info"})"},
    {&Client::AuthenticateGameCenterAsync, kSignIn, "POST /v2/account/authenticate/gamecenter?create=true&",
     R"({"player_id":"player_id","bundle_id":"bundle_id","timestamp_seconds":9007199254741027,"salt":"salt",)"
     R"("signature":"signature","public_key_url":"public_key_url"})"},
    {&Client::AuthenticateGoogleAsync, kSignIn, "POST /v2/account/authenticate/google?create=true&",
     R"({"code":"code"})"},
    {&Client::SessionRefreshAsync, kSignIn, "POST /v2/account/session/refresh", R"({"token":"token"})"},
    {&Client::EchoAsync, kProbe, "GET /v2/echo"},
    {&Client::VersionAsync, kProbe, "GET /v2/version"},
    {&Client::ReadinessAsync, kPlain, "GET /readiness"},
    {&Client::ServerTimeAsync, kPlain, "GET /v2/server_time"},
    {&Client::SleepAsync, kPlain, "GET /v2/debug/sleep?duration=8&"},
    {&Client::CodegenAsync, kPlain, "POST /v2/codegen/ignore",
     R"({"rpc":{"id":"id","payload":"payload","http_key":"http_key"}})"},
    {&Client::CodeGenEchoAsync, kPlain, "POST /v2/codegen/echo", SampleJson(ValueTypeOf<CodegenEchoMessage>()).Dump()},
    {&Client::StopHammertimeAsync, kPlain, "GET /v2/hammertime"},
    {&Client::GetAccountAsync, kSecret, "GET /v2/account"},
    {&Client::UpdateAccountAsync, kPlain, "PUT /v2/account",
     R"({"display_name":"display_name","avatar_url":"avatar_url"})"},
    {&Client::DeleteAccountAsync, kPlain, "POST /v2/account/delete", R"({})"},
    {&Client::MergeAccountAsync, kSecret, "POST /v2/account/merge",
     R"({"from_account_session_token":"from_account_session_token"})"},
    {&Client::ImportFacebookFriendsAsync, kSecret, "POST /v2/friend/facebook?reset=true&", R"({"token":"token"})"},
    {&Client::AssociateZarnikIdAsync, kSecret, "PUT /v2/account/associate_zarnik_id/id"},
    {&Client::UnlinkZarnikIdAsync, kSecret, "DELETE /v2/account/unlink_zarnik_id/id"},
    {&Client::LinkAppleAsync, kSecret, "POST /v2/account/link/apple", R"({"token":"token"})"},
    {&Client::LinkDeviceAsync, kSecret, "POST /v2/account/link/device", R"({"id":"id"})"},
    {&Client::LinkEmailAsync, kSecret, "POST /v2/account/link/email", R"({"email":"email","password":"password"})"},
    {&Client::LinkEmailRequestCodeAsync, kSecret, "POST /v2/link/email/get_code", R"({"email":"email"})"},
    {&Client::LinkEmailVerifyCodeAsync, kSecret, "POST /v2/link/email/verify_code",
     R"({"email":"email","code":"code"})"},
    {&Client::LinkFacebookAsync, kSecret, "POST /v2/account/link/facebook?sync=true&", R"({"token":"token"})"},
    {&Client::LinkFacebookInstantGameAsync, kSecret, "POST /v2/account/link/facebookinstantgame",
     R"({"signed_player_info":"signed_player_info"})"},
    {&Client::LinkGameCenterAsync, kSecret, "POST /v2/account/link/gamecenter",
     R"({"player_id":"player_id","bundle_id":"bundle_id","timestamp_seconds":9007199254741027,"salt":"salt",)"
     R"("signature":"signature","public_key_url":"public_key_url"})"},
    {&Client::LinkGoogleAsync, kSecret, "POST /v2/account/link/google", R"({"code":"code"})"},
    {&Client::UnlinkAppleAsync, kSecret, "POST /v2/account/unlink/apple", R"({"token":"token"})"},
    {&Client::UnlinkDeviceAsync, kSecret, "POST /v2/account/unlink/device", R"({"id":"id"})"},
    {&Client::UnlinkEmailAsync, kSecret, "POST /v2/account/unlink/email", R"({"email":"email","password":"password"})"},
    {&Client::UnlinkFacebookAsync, kSecret, "POST /v2/account/unlink/facebook", R"({"token":"token"})"},
    {&Client::UnlinkFacebookInstantGameAsync, kSecret, "POST /v2/account/unlink/facebookinstantgame",
     R"({"signed_player_info":"signed_player_info"})"},
    {&Client::UnlinkGameCenterAsync, kSecret, "POST /v2/account/unlink/gamecenter",
     R"({"player_id":"player_id","bundle_id":"bundle_id","timestamp_seconds":9007199254741027,"salt":"salt",)"
     R"("signature":"signature","public_key_url":"public_key_url"})"},
    {&Client::UnlinkGoogleAsync, kSecret, "POST /v2/account/unlink/google", R"({"code":"code"})"},
    {&Client::ListLeaderboardRecordsAsync, kPlain,
     "GET /v2/leaderboard/leaderboard_id?sort_order=sort_order&limit=5&offset=6&owner_ids=owner_ids&"},
    {&Client::ListLeaderboardRecordsAroundOwnerAsync, kPlain,
     "GET /v2/leaderboard/leaderboard_id/owner/owner_id?limit=5&"},
    {&Client::ListLeaderboardPlayerDataRecordsAsync, kPlain,
     "GET /v2/leaderboard/player_data/leaderboard_id?sort_order=sort_order&limit=5&offset=6&owner_ids=owner_ids&"},
    {&Client::ListLeaderboardPlayerDataRecordsAroundOwnerAsync, kPlain,
     "GET /v2/leaderboard/player_data/leaderboard_id/owner/owner_id?limit=5&"},
    {&Client::WriteLeaderboardRecordAsync, kPlain, "POST /v2/leaderboard/record/write",
     R"({"leaderboard_id":"leaderboard_id","score":5})"},
    {&Client::DebugCreateLeaderboardAsync, kPlain, "POST /v2/debug/leaderboard/create",
     R"({"id":"id","sort_order":"sort_order","operator":"operator","title":"title"})"},
    {&Client::DeleteLeaderboardRecordAsync, kPlain, "DELETE /v2/leaderboard/leaderboard_id"},
    {&Client::LeaderboardDeleteOwnersOlderThanAsync, kSecret, "POST /v2/leaderboard/cleanup/delete",
     R"({"leaderboard_id":"leaderboard_id","time_unix":9,"limit":5,"confirm":true,"password":"password"})"},
    {&Client::ReadStorageObjectsAsync, kPlain, "POST /v2/storage",
     R"({"object_ids":[{"collection":"collection","key":"key","user_id":"user_id"}]})"},
    {&Client::WriteStorageObjectsAsync, kPlain, "PUT /v2/storage",
     R"({"objects":[{"collection":"collection","key":"key","value":"value","version":"version"}]})"},
    {&Client::DeleteStorageObjectsAsync, kPlain, "PUT /v2/storage/delete",
     R"({"object_ids":[{"collection":"collection","key":"key"}]})"},
    {&Client::GetPlayerProfileAsync, kPlain, "POST /v2/player_profile", R"({})"},
    {&Client::GetPlayerProfilesAsync, kPlain, "POST /v2/player_profiles", R"({"user_ids":["user_ids"]})"},
    {&Client::GetPlayerProfilesWithFallbackAsync, kPlain, "POST /v2/player_profiles/fallback",
     R"({"user_ids":["user_ids"]})"},
    {&Client::UpdatePlayerProfileAsync, kPlain, "POST /v2/player_profile/update",
     R"({"badge_ids":["badge_ids"],"display_name":"display_name","avatar_id":"avatar_id",)"
     R"("avatar_url":"avatar_url","country_code":"country_code","frame_id":"frame_id"})"},
    {&Client::GetUserClientAttributesAsync, kPlain, "POST /v2/user/client/attributes", R"({"user_id":"user_id"})"},
    {&Client::UpdateCheckAsync, kPlain, "POST /v2/updatecheck",
     R"({"platform":"IOS","current_version":"current_version"})"},
    {&Client::AddUpdateCheckRuleAsync, kPlain, "POST /v2/updatecheck/add_rule",
     R"({"platform":"IOS","version_start":"version_start","version_end":"version_end","action":"NONE"})"},
    {&Client::RemoveUpdateCheckRuleAsync, kPlain, "POST /v2/updatecheck/remove_rule",
     R"({"platform":"IOS","version_start":"version_start","version_end":"version_end","action":"NONE"})"},
    {&Client::ClearAllUpdateCheckRulesAsync, kPlain, "DELETE /v2/updatecheck"},
    {&Client::GetScheduledFeatureRoundsAsync, kPlain, "GET /v2/feature_rounds"},
    {&Client::GetNotFinishedFeatureRoundsAsync, kPlain, "GET /v2/feature_rounds/not_finished"},
    {&Client::ScheduleFeatureRoundAsync, kPlain, "PUT /v2/feature_rounds",
     R"({"feature_id":"feature_id","start_in_seconds_from_now":25,"duration_in_seconds":19,"data":"data"})"},
    {&Client::DeleteFeatureRoundAsync, kPlain, "DELETE /v2/feature_rounds?feature_id=feature_id&round_id=round_id&"},
    {&Client::DeleteFeatureRoundsAsync, kPlain, "DELETE /v2/feature_rounds/feature?id=id&"},
    {&Client::GetPendingGiftsAsync, kPlain, "POST /v2/gifts", R"({})"},
    {&Client::ClaimGiftsAsync, kPlain, "POST /v2/gifts/claim", R"({"gift_ids":["gift_ids"]})"},
    {&Client::SendGiftsDebugAsync, kPlain, "POST /v2/gifts/send/debug",
     R"({"new_gifts":[{"items":{"1":5},"message":"message"}],"user_id":"user_id"})"},
    {&Client::AddRewardItemsDebugAsync, kPlain, "POST /v2/reward_items/add/debug",
     R"({"reward_items":[{"identifier":"identifier","description":"description","version":"version"}]})"},
    {&Client::DeleteRewardItemsDebugAsync, kPlain, "POST /v2/reward_items/delete/debug",
     R"({"identifiers":["identifiers"]})"},
    {&Client::InvitationsSyncAsync, kPlain, "POST /v2/invitations",
     R"({"acked_join_reward":true,"highest_acked_invited_player":28})"},
    {&Client::InvitationsAcceptAsync, kPlain, "POST /v2/invitations/accept", R"({"invite_code":"invite_code"})"},
    {&Client::InvitationsAcceptDebugAsync, kPlain, "POST /v2/invitations/accept/debug", R"({"num_accepts":11})"},
    {&Client::StoryEventListAsync, kPlain, "POST /v2/story_event/list", R"({})"},
    {&Client::StoryEventSyncAsync, kPlain, "POST /v2/story_event/sync", R"({"id":"id"})"},
    {&Client::StoryEventVoteAsync, kPlain, "POST /v2/story_event/vote",
     R"({"id":"id","episode_number":14,"option":6})"},
    {&Client::GetFenwarpConfigAsync, kPlain, "POST /v2/fenwarpconfig/get",
     R"({"config_id":"config_id","feature_id":"feature_id"})"},
    {&Client::GetFenwarpConfigWithFallbackAsync, kPlain, "POST /v2/fenwarpconfig/get/fallback",
     R"({"config_id":"config_id","feature_id":"feature_id"})"},
    {&Client::SetFenwarpConfigDebugAsync, kPlain, "POST /v2/fenwarpconfig",
     R"({"config_id":"config_id","config_json":"config_json"})"},
    {&Client::GetCompetitiveEventsMinVersionAsync, kPlain, "POST /v2/competitive_events/min_version", R"({})"},
    {&Client::ResetCompetitiveEventsMinVersionAsync, kPlain, "POST /v2/competitive_events/min_version/reset", R"({})"},
    {&Client::OneSignalSendStringNotificationDebugAsync, kPlain, "POST /v2/one_signal/send_string",
     R"({"content":{"1":"content"}})"},
    {&Client::OneSignalSendTemplateNotificationDebugAsync, kPlain, "POST /v2/one_signal/send_template",
     R"({"tags":{"1":"tags"},"template_id":"template_id"})"},
    {&Client::ListChannelMessagesAsync, kPlain, "GET /v2/channel/channel_id?limit=5&forward=true&cursor=cursor&"},
    {&Client::CollectListAsync, kPlain, "POST /v2/collect/list", R"({})"},
};
// Catches a row lost or added by accident. Raise or lower the number together with the table.
static_assert(std::size(kCalls) == 86);

using CallsTest = Tavrin::StubServerTest;

// A call that fails is logged, which fails the test.
TEST_F(CallsTest, EveryCallSendsItsRequestAndReadsAFullReply) {
    // Talks to the fixture's stub on whatever port it was given. The fifth argument is null here,
    // where RestClientTest passes itself.
    Client client("http", "127.0.0.1", server.Port(), "key", nullptr, true, 15, "1.2", "Linux");
    // Shared with the client, so the test can read the lines after a call has finished.
    const auto logger = std::make_shared<Tavrin::RecordingLogger>();
    client.SetLogger(logger);
    // Its user is "u", which the check at the end of the loop tells apart from the "new" of a
    // sign-in.
    const auto session = Tavrin::Session::Restore("h.eyJleHAiOjEsInVpZCI6InUifQ.s");

    for (const auto& [caller, access, line, body] : kCalls) {
        // The rows share the assertions below, so a failure needs the request line to say which
        // row it belongs to.
        SCOPED_TRACE(line);
        // ValueTypeOf gives a reference, and the same type must give the same object for this
        // comparison to hold.
        const bool opensSession = caller.replyType == &ValueTypeOf<Session>();
        // A sample Session would carry the word "token" as its token, which cannot be read as one.
        // Sign-ins therefore get a well-formed token for the user "new".
        const Json reply = opensSession ? Json::Object{{"token", Tavrin::TokenWith(R"({"exp":1,"uid":"new"})")}}
                                        : SampleJson(*caller.replyType);
        // Has to be in place before the call starts, because the server answers as soon as the
        // request arrives.
        server.Reply(200, reply.Dump());
        // Undoes what a sign-in row left behind. After SessionRefreshAsync the client holds "new",
        // and without this line the Bearer rows that follow would send that token and fail.
        client.AssignSession(session);

        caller.start(client);
        // The task was dropped, so there is nothing to await; this lets the call run to its end
        // before the server and the log are read.
        Settle();

        // Also empties the server's list, so the next row counts from zero.
        auto seen = server.Take();
        // An assertion that ends the test, since seen[0] must exist below. It also rejects a call
        // that sends its request twice.
        ASSERT_EQ(seen.size(), 1U);
        EXPECT_EQ(seen[0].line, line);
        EXPECT_EQ(seen[0].headers["Authorization"], access.authorization);
        EXPECT_EQ(seen[0].body, body);
        // Holds for rows with a JSON body too.
        EXPECT_FALSE(seen[0].headers.contains("Content-Type"));
        // A sign-in must install the session from its reply, and the other calls must leave the
        // assigned one alone.
        EXPECT_EQ(client.Session()->UserId(), opensSession ? "new" : "u");
        // The receipt must be the last line, so anything logged after it fails the row. For
        // EchoAsync the contents equal the whole reply; for GetAccountAsync they are empty, though
        // the status is still reported.
        EXPECT_EQ(logger->lines.back(),
                  "Received: status=OK, contents='" + (access.logsReply ? reply.Dump() : "") + "'");
    }
}

}  // namespace
}  // namespace TavrinHttp
