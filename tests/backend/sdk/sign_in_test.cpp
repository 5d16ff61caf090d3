/*
 * Checks how a device gets, keeps and renews its session, and then the parts around it: server
 * settings, log, timer and deep links. The SignIn tests run a handset against the loopback server
 * and often hold the sign-in request, so that they choose when and how it is answered. The
 * Connection tests need only the engine's runtime and build the server object or timer themselves.
 * The journal of requests shows how often the device really signed in.
 */
#include "backend/accounts/deep_link.hpp"
#include "backend/accounts/facebook.hpp"
#include "backend/records/accounts.hpp"
#include "backend/rest/tavrin_http_client.hpp"
#include "backend/server/tavrin_timer.hpp"
#include "cloud_test.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/object.hpp"
#include "support/engine_test.hpp"

using namespace engine;

namespace backend_test {
namespace {

using Server::TavrinEnvironmentType;
using SignIn = CloudTest;

TEST_F(SignIn, ANewDeviceSignsInOnceAndLaterRestoresItsSession) {
    // Boot and StartBackend are called apart here, so that the clock's offset and the hold are in
    // place before the first request leaves.
    phone.Boot();
    // Three and a half hours behind UTC is sent as "-3": the offset goes out in whole hours, cut
    // towards zero.
    Service<Clock>().SetUtcOffset(-(3 * 3600 + 1800));
    server.Hold(kSignIn);
    phone.StartBackend();
    RunUntilHeld(kSignIn);
    const std::string deviceId = phone.Server().DeviceId();
    EXPECT_THAT(deviceId, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(held[0].Received().body, R"({"id":")" + deviceId + R"("})");
    EXPECT_THAT(held[0].Received().query,
                ElementsAre(testing::Pair("utc_offset", "-3"), testing::Pair("zarnik_id", phone.Manager().ZarnikID())));
    // The game's data must not load before the sign-in is answered, as there is no user to load it
    // for yet.
    EXPECT_THAT(phone.app->loads, IsEmpty());
    Take().Answer();
    Settle();
    const std::string userId = phone.Manager().UserId();
    EXPECT_THAT(phone.app->loads, ElementsAre(false));

    server.TakeJournal();
    phone.Boot();
    phone.StartBackend();
    EXPECT_TRUE(phone.Server().IsInitFinished());
    EXPECT_EQ(phone.Manager().UserId(), userId);
    EXPECT_EQ(phone.Server().DeviceId(), deviceId);
    // The session lasts an hour. Nothing is sent to renew it in the first 3590 s, and one sign-in
    // follows by 3610 s.
    Run(3590);
    EXPECT_THAT(server.TakeJournal(), Not(Contains(kSignIn)));
    Run(20);
    EXPECT_THAT(server.TakeJournal(), ElementsAre(kSignIn)) << "at the session's end";
}

TEST_F(SignIn, FailuresBackOffEvenWhenTheSignInItselfIsUnauthorised) {
    phone.Boot();
    server.Hold(kSignIn);
    phone.StartBackend();
    RunUntilHeld(kSignIn);
    // The wait doubles from 4 s and stops at 120, where 128 would come next. A 401 elsewhere calls
    // for a new sign-in, but here it answers the sign-in itself and must not lead to one at once.
    for (const int delay : {4, 8, 16, 32, 64, 120, 120}) {
        const double failedAt = now;
        Take().AnswerWith({401, R"({"code":16})"});
        RunUntilHeld(kSignIn);
        EXPECT_NEAR(now - failedAt, delay, 0.1);
    }
    EXPECT_EQ(phone.Logged("[Tavrin] Failed to log in. \n"), 7);
    // Seven failures, yet the game has loaded its data once and not again at each retry.
    EXPECT_THAT(phone.app->loads, ElementsAre(false));
}

TEST_F(SignIn, OfflineTheGameStartsAndRetriesQuietlyEveryTwoSeconds) {
    Launch(phone, false);
    EXPECT_TRUE(phone.Manager().DatasLoaded());
    // Being offline must not count as a failure that lengthens the wait. After a minute of it, two
    // seconds online are enough to sign in.
    Run(61);
    SetOnline(true);
    Run(2);
    EXPECT_TRUE(phone.Server().IsUserAuthenticated());
    EXPECT_EQ(phone.Logged("Failed to log in"), 0);
}

TEST_F(SignIn, ATokenThatArrivesExpiredIsNotRenewedEveryFrame) {
    // The server's clock is two hours behind, so a token that is valid for an hour has expired by
    // the phone's clock before it arrives. The next sign-in still waits about 120 s: none by 119
    // s, one by 121 s.
    serverSkew = -7200;
    Launch(phone);
    Run(119);
    EXPECT_THAT(server.TakeJournal(), Contains(kSignIn).Times(1));
    Run(2);
    EXPECT_THAT(server.TakeJournal(), Contains(kSignIn).Times(1));
}

TEST_F(SignIn, SeveralRefusedRequestsLeadToOneSignIn) {
    PlayTo(phone, 1);
    server.Service().RevokeSessions();
    server.Hold(kSignIn);
    // Both calls leave with the revoked session and are refused. The journal's three entries are
    // these two and the one sign-in they share.
    phone.Manager().GetPlayerProfile();
    phone.Manager().GetLeaderboardTop("PVP", 10);
    Settle();
    ASSERT_EQ(held.size(), 1);
    EXPECT_FALSE(phone.Server().IsUserAuthenticated());
    Take().Answer();
    Settle();
    EXPECT_TRUE(phone.Server().IsUserAuthenticated());
    EXPECT_EQ(server.TakeJournal().size(), 3) << "neither call is repeated";
}

TEST_F(SignIn, ABrokenTokenCountsAsAbsent) {
    const std::string userId = PlayTo(phone, 1);
    // Only the token is spoilt. The device id is stored apart from it, so signing in again leads
    // to the same user.
    Service<Preferences>().SetString("tavrin.token", "not.a.token");
    Run(0.1);
    Launch(phone);
    EXPECT_EQ(phone.Manager().UserId(), userId);
}

TEST_F(SignIn, AnUnusableDeviceIdIsReplacedAndItsTokenDropped) {
    // An id that is missing, empty, not a text or of the wrong form is replaced by a new one of 36
    // characters. Were the old token kept, it would bring back the old user, so a different user
    // id shows that it was dropped.
    for (const char* state :
         {"", "{", "{}", R"({"DeviceID":""})", R"({"DeviceID":7})", R"({"DeviceID":"x/../../y"})"}) {
        Launch(phone);
        const std::string userId = phone.Manager().UserId();
        Service<Preferences>().SetString("tavrin.login_state", state);
        Run(0.1);
        Launch(phone);
        EXPECT_EQ(phone.Server().DeviceId().size(), 36) << state;
        EXPECT_NE(phone.Manager().UserId(), userId) << state;
    }
}

TEST_F(SignIn, TheDevelopmentServerChecksItsKeyAndRefreshesASession) {
    Launch(phone);
    const Server::ClientPtr client = phone.Server().NewClient();
    TavrinHttp::TavrinHttpClient stranger("http", "127.0.0.1", server.Port(), "wrong", nullptr, false, 15, "", "");
    // Both clients send the same valid refresh token. Only the server key differs, so the refusal
    // is due to the key.
    const TavrinHttp::SessionRefreshRequest request{.token = phone.Server().Client()->Session()->RefreshToken()};
    const auto refused = stranger.SessionRefreshAsync(request);
    const auto granted = client->SessionRefreshAsync(request);
    Settle();
    EXPECT_THROW(refused.Result(), ::Tavrin::ApiResponseException);
    EXPECT_EQ(granted.Result().user_id, phone.Manager().UserId());
    EXPECT_THROW(devserver::LoopbackServer({.port = server.Port()}), std::runtime_error) << "the port is taken";
}

using Connection = EngineTest;

TEST_F(Connection, TheBuildChoosesTheEnvironmentAndAMissingOneFailsTheStart) {
    auto& server = runtime.Emplace<TavrinServer>(
        Server::TavrinServerSettings{.environments = {{TavrinEnvironmentType::Dev, "https", "dev"},
                                                      {TavrinEnvironmentType::Staging, "https", "qa"}}});
    // Without the debug flag the production environment is wanted, and the settings have none. The
    // start throws and leaves the server uninitialised instead of falling back on another
    // environment.
    EXPECT_THROW(server.StartServer("id"), std::runtime_error);
    EXPECT_EQ(log.TakeErrors("[Tavrin] No environment found for the type of Prod"), 2);
    EXPECT_EQ(log.TakeErrors("No production server defined."), 1);
    EXPECT_FALSE(server.IsInitFinished());

    Service<Application>().debug = true;
    EXPECT_EQ(server.GetCurrentEnvironment()->ToString(), "Environment type: Dev");
    // A stored 2 selects staging in a debug build, but an environment passed as an argument goes
    // before the stored one.
    Service<Preferences>().SetInt("Environment", 2);
    EXPECT_EQ(server.GetCurrentEnvironment()->host, "qa");
    EXPECT_EQ(server.GetCurrentEnvironment(TavrinEnvironmentType::Dev)->host, "dev");
}

TEST_F(Connection, SettingsComeFromTheDataFolderOrElseNameOnlyTheLoopbackServer) {
    const auto builtIn = Server::TavrinServerSettings::Load();
    ASSERT_EQ(builtIn.environments.size(), 1);
    EXPECT_EQ(builtIn.environments[0].host, "127.0.0.1");
    EXPECT_EQ(builtIn.environments[0].serverKey, devserver::kLocalServerKey);

    const Files::TemporaryFolder folder;
    Service<Application>().dataFolder = folder.Path();
    Files::Write(folder.Path() + "/backend.json", R"({"environments": [{"type": "Prod", "host": "example.org"}]})");
    EXPECT_EQ(TavrinServer().GetCurrentEnvironment()->host, "example.org");

    // The file breaks off inside the key's value. The parse error must not quote the text around
    // it, since error messages end up in logs.
    Files::Write(folder.Path() + "/backend.json", R"({"environments": [{"serverKey": "secret)");
    EXPECT_THAT(Server::TavrinServerSettings::Load,
                testing::ThrowsMessage<JsonError>(Not(testing::HasSubstr("secret"))));
}

TEST_F(Connection, TheLogKeepsToItsLevel) {
    *Server::TavrinLog::logLevel = Server::TavrinLog::LogLevel::Warning;
    Server::TavrinLog::LogInfo("quiet");
    Server::TavrinLog::LogWarning("loud");
    EXPECT_THAT(log.Lines(), ElementsAre("[Tavrin] loud"));
}

TEST_F(Connection, TheTimerRunsOnRealTimeAndFromASnapshot) {
    const auto timer = Object::Create("Timer")->Add<Server::TavrinTimer>();
    // With game time stopped, the callbacks can only come due by real time.
    Service<Clock>().SetTimeScale(0);
    std::string calls;
    const Callback second = [&] { calls += "b"; };
    // The first callback cancels the second while both are due. The second still runs, because the
    // calls of that pass were fixed before it began, but its later entry at 5 s is gone: hence
    // "ab" and not "abb".
    timer->DelayedCallback(4, [&] {
        calls += "a";
        timer->CancelCallback(second);
    });
    timer->DelayedCallback(4, second);
    timer->DelayedCallback(5, second);
    Advance(3.9);
    EXPECT_EQ(calls, "");
    Advance(2);
    EXPECT_EQ(calls, "ab");

    timer->UpdateCallback(second);
    Step(2);
    EXPECT_EQ(calls, "abbb");
}

TEST(DeepLink, NeedsAKeyAndAKnownEnvironment) {
    std::string key;
    std::string variant;
    TavrinEnvironmentType environment{};
    const auto parse = [&](const char* url) {
        return DeepLink::DeepLinkHelper::TryParseUrl(url, key, environment, variant);
    };

    // A parameter without a value is passed over, and the environment's name is matched whatever
    // its case.
    EXPECT_TRUE(parse("game://verify?odd&key=k1&environment=sTaGiNg&variant=b"));
    EXPECT_EQ(key + variant + Server::ToStringSuffix(environment), "k1b (QA)");
    // The first address has no query, the second an unknown environment and the third no key.
    for (const char* url : {"game://key=k&environment=Dev", "x?key=k&environment=moon", "x?environment=Dev"})
        EXPECT_FALSE(parse(url)) << url;
}

TEST(FacebookPlaceholder, AnswersALoginWithoutAnError) {
    std::optional<Facebook::ILoginResult> result;
    // The answer has to come before this call returns, as no frame runs between it and the check.
    Facebook::FB::LogInWithReadPermissions({}, [&](const Facebook::ILoginResult& answer) { result = answer; });
    EXPECT_TRUE(result && !result->Error);
}

}  // namespace
}  // namespace backend_test
