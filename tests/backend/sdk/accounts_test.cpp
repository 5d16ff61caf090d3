/*
 * Plays whole account stories on two handsets against the loopback server: linking an e-mail
 * address, merging two accounts, logging out, deleting an account and asking for leaderboards. A
 * test usually starts a task, steps the handset until the merge prompt opens or a chosen request
 * is held, then answers, refuses or drops that request and compares the phone's file, the cloud
 * and the log. Stepping acts on the handset used last, so the order of calls on `phone` and
 * `tablet` decides which of them runs.
 */
#include "backend/accounts/email_provider.hpp"
#include "backend/records/leaderboards.hpp"
#include "cloud_test.hpp"
#include "engine/core/activity.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace backend_test {
namespace {

constexpr const char* kMerge = "POST /v2/account/merge";
constexpr const char* kLink = "POST /v2/account/link/email";
constexpr const char* kUnlink = "POST /v2/account/unlink/email";
constexpr const char* kDelete = "POST /v2/account/delete";

class Accounts : public CloudTest {
protected:
    // Returns the task without waiting for it, because a login that meets another account stays
    // open until the merge prompt is answered.
    static Task<bool> LogIn(Handset& handset, const char* password = kPassword) {
        handset.Manager().SetEmailCredentials("ada@example.org", password);
        return handset.Manager().LogIn(ELoginType::Email);
    }

    /// The tablet owns the e-mail address and is at level 40; the phone is a stranger at level 3.
    void TwoPlayers() {
        // The tablet has to link first, so that the phone's later login finds the address taken.
        // The phone comes last and is therefore the handset that is stepped next.
        tabletUser = PlayTo(tablet, 40);
        ASSERT_TRUE(Await(LogIn(tablet)));
        phoneUser = PlayTo(phone, 3);
    }

    Task<bool> Choose(AccountMergeOption option) {
        const Task<bool> login = LogIn(phone);
        // The prompt opens only after the server has answered, and until then `choose` is empty
        // and calling it would throw.
        Settle();
        phone.app->choose(option);
        return login;
    }

    /// What a configurator does when it is asked to.
    void Reload() {
        // `App::ReloadGame` only counts, so the test itself has to supply the new manager and
        // start it. Unlike `Launch`, this stays within the same run.
        Run(0.1);
        phone.AddManager();
        phone.StartBackend();
        Settle();
    }

    std::string tabletUser;
    std::string phoneUser;
};

TEST_F(Accounts, ALinkIsReportedOnceAndOutlivesTheRun) {
    Launch(phone);
    std::vector<std::string> events;
    Service<Activity>().onEntry.Add([&](const Activity::Entry& entry) { events.push_back(entry.name); });
    // An empty password and a login type made from the number 3 both give false before a link
    // request is sent.
    EXPECT_FALSE(Await(LogIn(phone, "")));
    EXPECT_FALSE(Await(phone.Manager().LogIn(static_cast<ELoginType>(3))));
    EXPECT_THAT(server.TakeJournal(), Not(Contains(kLink)));
    EXPECT_TRUE(Await(LogIn(phone)));
    EXPECT_THAT(events, ElementsAre("log_in"));

    Launch(phone);
    EXPECT_TRUE(phone.Manager().IsLoggedIn());
    // The new run has a new manager, which has not been given the credentials yet.
    phone.Manager().SetEmailCredentials("ada@example.org", kPassword);
    EXPECT_TRUE(Await(phone.Server().UnlinkProvider<AuthProviders::EmailPasswordAuthProvider>()));
    EXPECT_FALSE(phone.Manager().IsLoggedIn());
}

TEST_F(Accounts, AFailedLinkIsUndoneOnlyIfItWasNotLinkedBefore) {
    Launch(phone);
    for (const bool linkedBefore : {false, true}) {
        // The hold is set before the login starts, so that the link request can't slip through
        // before `RunUntilHeld` asks for it.
        server.Hold(kLink);
        const Task<bool> login = LogIn(phone);
        RunUntilHeld(kLink);
        Take().AnswerWith(kUnavailable);
        EXPECT_FALSE(Await(login));
        EXPECT_EQ(phone.Manager().IsLoggedIn(), linkedBefore);
        // Taking the journal also empties it. The first pass therefore finds its own single
        // unlink, and the second, which starts linked, must find none.
        EXPECT_THAT(server.TakeJournal(), Contains(kUnlink).Times(linkedBefore ? 0 : 1));
        // This login succeeds and links the phone, which is what makes `linkedBefore` true for the
        // second pass.
        ASSERT_TRUE(Await(LogIn(phone)));
    }
}

TEST_F(Accounts, AWrongPasswordOrAProviderThatIsNotOfferedGivesFalse) {
    TwoPlayers();
    EXPECT_FALSE(Await(LogIn(phone, "wrong")));
    // No prompt was opened: a wrong password must not lead to a merge with the account it failed
    // to open.
    EXPECT_FALSE(phone.app->choose);
    EXPECT_EQ(phone.Manager().UserId(), phoneUser);

    // The fields are copied into a manager when it is added, so emptying the list of providers
    // takes effect only with the next launch.
    phone.managerFields = Json::Object();
    Launch(phone);
    EXPECT_FALSE(Await(LogIn(phone)));
    EXPECT_EQ(phone.Logged("Auth Provider not found: EmailPasswordAuthProvider"), 1);
}

TEST_F(Accounts, KeepingTheOtherAccountReplacesTheLocalDataOnceTheServerHasMerged) {
    TwoPlayers();
    server.Hold(kMerge);
    const Task<bool> login = Choose(AccountMergeOption::KeepOther);
    // A second answer to the same prompt must not count. The first one stands, as the level of 40
    // shows further down.
    phone.app->choose(AccountMergeOption::KeepCurrent);
    RunUntilHeld(kMerge);
    EXPECT_EQ(static_cast<LevelSaveData&>(*phone.app->otherData.at(0)).level, 40);
    // While the merge is unanswered the phone's own file must stay as it was, since the server may
    // still refuse.
    EXPECT_EQ(phone.File(kLevelKey), R"({"level":3})");

    Take().Answer();
    EXPECT_TRUE(Await(login));
    EXPECT_EQ(phone.app->reloads, 1);
    EXPECT_EQ(phone.File(kLevelKey), R"({"level":40})");

    Reload();
    // The app outlives its manager, so the list holds the first launch (false) and then the reload
    // (true).
    EXPECT_THAT(phone.app->loads, ElementsAre(false, true));
    EXPECT_EQ(phone.Manager().UserId(), tabletUser);
    EXPECT_TRUE(phone.Manager().IsLoggedIn());
    phone.SetLevel(41);
    Run(4);
    EXPECT_EQ(Cloud(phone), R"({"level":41})");
    EXPECT_EQ(phone.Logged("ersion mismatch"), 0) << "the kept objects' versions were stored";
}

TEST_F(Accounts, WhatTheOtherAccountSavesDuringTheChoiceIsNotLost) {
    TwoPlayers();
    const Task<bool> login = LogIn(phone);
    Settle();
    // This goes straight into the server's storage while the prompt is open, after the phone has
    // been shown level 40. Keeping the other account must therefore fetch its data again instead
    // of using the copy from the prompt.
    SaveElsewhere(tabletUser, R"({"level":41})");
    Run(10);
    phone.app->choose(AccountMergeOption::KeepOther);
    Settle();
    Reload();
    EXPECT_EQ(phone.Level(), 41);
}

TEST_F(Accounts, KeepingTheCurrentAccountBringsTheOtherDeviceOverToIt) {
    TwoPlayers();
    EXPECT_TRUE(Await(Choose(AccountMergeOption::KeepCurrent)));
    EXPECT_EQ(phone.app->reloads, 0);
    EXPECT_FALSE(server.Service().HasAccount(tabletUser));

    // Setting the level also makes the tablet the current handset, so the 60 seconds that follow
    // are its own. Its account is gone by then: it must move to the phone's user and take level 3,
    // and its 41 must not reach the cloud.
    tablet.SetLevel(41);
    Run(3 * kSyncSeconds);
    EXPECT_EQ(tablet.Manager().UserId(), phoneUser);
    EXPECT_EQ(tablet.Level(), 3);
    EXPECT_EQ(Cloud(phone), R"({"level":3})");
}

TEST_F(Accounts, ACancelledOrRefusedMergeChangesNothing) {
    TwoPlayers();
    EXPECT_FALSE(Await(Choose(AccountMergeOption::Cancel)));
    // Cancelling comes after the link attempt, so an unlink is expected although no merge was
    // asked for.
    EXPECT_THAT(server.TakeJournal(), testing::AllOf(Contains(kUnlink), Not(Contains(kMerge))));

    server.Hold(kMerge);
    const Task<bool> login = Choose(AccountMergeOption::KeepOther);
    RunUntilHeld(kMerge);
    Take().AnswerWith(kUnavailable);
    EXPECT_FALSE(Await(login));
    EXPECT_EQ(phone.Logged("Can't merge accounts. Decision was KeepOther Error: Try later."), 1);
    // A refused merge must not leave this flag set, as no reload is going to follow.
    EXPECT_FALSE(*TavrinManager::ReloadingGame);
    EXPECT_FALSE(phone.Manager().IsLoggedIn());
    EXPECT_EQ(phone.Level(), 3);
    EXPECT_EQ(phone.File(kLevelKey), R"({"level":3})");
}

TEST_F(Accounts, AMergeWhoseReplyIsLostDoesNotOverwriteTheKeptAccount) {
    TwoPlayers();
    server.Hold(kMerge);
    const Task<bool> login = Choose(AccountMergeOption::KeepOther);
    RunUntilHeld(kMerge);
    // The server performs the merge, but the phone never hears of it. Its login fails while its
    // account has already given way to the tablet's.
    held[0].CarryOut();
    Take().Drop();
    EXPECT_FALSE(Await(login));

    // The phone still believes in its old account and saves level 4. When it syncs, it has to
    // adopt the kept 40 and not write its 4 over it.
    phone.SetLevel(4);
    Run(3 * kSyncSeconds);
    EXPECT_EQ(phone.Level(), 40);
    EXPECT_EQ(Cloud(tablet), R"({"level":40})");
}

TEST_F(Accounts, AKeyFromTheServerDoesNotNameAFile) {
    TwoPlayers();
    // The forged reply is given to the read that fills the prompt. `RunUntilHeld` then stops
    // holding, so later reads reach the real storage and the phone still ends at level 40.
    server.Hold(kRead);
    const Task<bool> login = LogIn(phone);
    RunUntilHeld(kRead);
    Take().AnswerWith(
        {200, R"({"objects": [{"key": "../Escape", "value": "{}"}, {"key": "Stranger", "value": "{}"}]})"});
    Settle();
    // Neither key belongs to a record that the app installed, so both are dropped before the
    // prompt sees them.
    EXPECT_THAT(phone.app->otherData, IsEmpty());
    phone.app->choose(AccountMergeOption::KeepOther);
    EXPECT_TRUE(Await(login));
    Reload();
    Run(2);
    EXPECT_EQ(phone.File("../Escape"), std::nullopt);
    EXPECT_EQ(phone.File("Stranger"), std::nullopt);
    EXPECT_EQ(phone.Level(), 40);
}

// One case: the threshold for the manager, the rank stored for the tablet's account, and the text
// that the log must contain once.
struct Arbitration {
    int threshold;
    int otherRank;
    const char* line;
};

class Weights : public Accounts, public testing::WithParamInterface<Arbitration> {};

TEST_P(Weights, DecideAMergeFromTheThresholdOn) {
    // Both settings have to precede `TwoPlayers`, because the launch installs the records and
    // fills the manager's fields.
    phone.app->withHero = true;
    phone.managerFields.Set("_maxMergeConflictWeight", GetParam().threshold);
    TwoPlayers();
    // The tablet's app does not install `HeroData`, so its rank is put into the storage directly.
    // The phone's own rank is 0.
    SaveElsewhere(tabletUser, fmt::format(R"({{"rank":{}}})", GetParam().otherRank), "HeroData");
    const Task<bool> login = LogIn(phone);
    Settle();
    EXPECT_EQ(phone.Logged(GetParam().line), 1);
    // A login is finished here exactly if no prompt was opened. The hero's weight is 15, so
    // thresholds up to 15 decide without the player.
    EXPECT_EQ(login.IsDone(), !phone.app->choose);
    EXPECT_EQ(login.IsDone(), GetParam().threshold <= 15);
}

// With threshold 15, rank 1 beats the phone's 0 and the other account is kept, while equal ranks
// keep the current one. With threshold 16 the same lead scores -15, which is too small, so the
// player is asked.
INSTANTIATE_TEST_SUITE_P(, Weights,
                         testing::Values(Arbitration{15, 1, "Merge conflict KeepOther! "},
                                         Arbitration{15, 0, "Merge conflict KeepCurrent! "},
                                         Arbitration{16, 1, "Merge conflict score: -15"}));

TEST_F(Accounts, RepliesInFlightDoNotUndoALogOut) {
    const std::string userId = PlayTo(phone, 7);
    const std::string zarnikId = phone.Manager().ZarnikID();
    // The path contains the device id of the moment, so it is taken before the log-out.
    const std::string oldFile = phone.FilePath(kLevelKey);
    phone.SetLevel(8);
    RunUntilHeld(kWrite);
    // Without a prefix this holds every request. With the write that is already held, the login,
    // the profile and the new authentication make four.
    server.Hold();
    bool staleReply = false;
    const Task<bool> login = LogIn(phone);
    phone.Manager().GetPlayerProfile([&](const auto&) { staleReply = true; });
    phone.Server().ReAuthenticate();
    Settle();
    ASSERT_EQ(held.size(), 4);
    server.StopHolding();

    // The log-out comes first and the four replies after it, so each of them arrives for a player
    // who is no longer there.
    phone.Manager().LogOut();
    while (!held.empty()) Take().Answer();
    EXPECT_FALSE(Await(login));
    Run(kSyncSeconds);
    EXPECT_FALSE(staleReply);
    EXPECT_FALSE(Files::Exists(oldFile));
    EXPECT_FALSE(Service<Preferences>().HasKey("tavrin.token"));

    Reload();
    EXPECT_THAT(phone.app->loads, ElementsAre(false, true));
    EXPECT_FALSE(*TavrinManager::ReloadingGame);
    EXPECT_FALSE(phone.Manager().IsLoggedIn());
    EXPECT_NE(phone.Manager().UserId(), userId);
    // This id must survive the log-out, although the user id changes and the level starts again
    // from 0.
    EXPECT_EQ(phone.Manager().ZarnikID(), zarnikId);
    EXPECT_EQ(phone.Level(), 0);
}

TEST_F(Accounts, ALogOutFromInsideTheFirstLoadIsSafe) {
    phone.Boot();
    // The callback logs out while the first load is still being finished. That load must not be
    // reported to the app, so only the reload appears in the list.
    phone.Manager().StartServer(phone.app, [this] { phone.Manager().LogOut(); });
    Settle();
    Reload();
    EXPECT_THAT(phone.app->loads, ElementsAre(true));
}

TEST_F(Accounts, ADeletionForgetsThePlayerOnlyOnceTheServerHas) {
    const std::string userId = PlayTo(phone, 7);
    std::vector<std::string> failures;
    const auto requestDeletion = [&] {
        // The hold comes before the call, and the request is handed to the caller, who chooses its
        // fate.
        server.Hold(kDelete);
        phone.Manager().DeleteAccountAndRestart(
            [&](int status, const std::string& message) { failures.push_back(std::to_string(status) + message); },
            [&](const std::exception&) { failures.emplace_back("no reply"); });
        RunUntilHeld(kDelete);
        return Take();
    };
    requestDeletion().AnswerWith(kUnavailable);
    Settle();
    requestDeletion().Drop();
    Settle();
    // A refusal reaches the first callback with its status and message, a dropped connection the
    // second. Neither may touch the local data.
    EXPECT_THAT(failures, ElementsAre("503Try later.", "no reply"));
    EXPECT_EQ(phone.Level(), 7);

    requestDeletion().Answer();
    Settle();
    EXPECT_FALSE(server.Service().HasAccount(userId));
    EXPECT_EQ(phone.File(kLevelKey), std::nullopt);
    EXPECT_EQ(phone.app->reloads, 1);
}

TEST_F(Accounts, ASecondManagerOrASecondStartDoublesNothing) {
    TwoPlayers();
    // Booting begins a run with one manager that has not been started, so the second one is added
    // before any data is installed.
    phone.Boot();
    const TavrinManager* first = &phone.Manager();
    phone.AddManager();
    int installed = 0;
    phone.Manager().WaitForDataInstallationAndDo([&] { ++installed; });
    Run(0.1);
    EXPECT_EQ(&phone.Manager(), first);
    EXPECT_EQ(Service<World>().FindAll<TavrinManager>().size(), 1);
    EXPECT_EQ(installed, 0);

    Service<Preferences>().DeleteKey("tavrin.token");
    // The app keeps its list from run to run, so the load noted by `TwoPlayers` has to go first.
    phone.app->loads.clear();
    phone.StartBackend();
    // No step lies between the two starts, so the second arrives while the first is still under
    // way. One load and one callback must come of them.
    phone.StartBackend();
    Run(0.1);
    EXPECT_EQ(installed, 1);
    EXPECT_THAT(phone.app->loads, ElementsAre(false));
    EXPECT_TRUE(Await(Choose(AccountMergeOption::KeepOther)));
    EXPECT_EQ(phone.app->reloads, 1);
}

TEST_F(Accounts, CallsBeforeTheStartOrWithoutAConfiguratorFailPolitely) {
    phone.Boot();
    int failures = 0;
    phone.Manager().GetLeaderboardTop("PVP", 1, {}, [&] { ++failures; });
    phone.Manager().DeleteAccountAndRestart({}, [&](const std::exception&) { ++failures; });
    // Both failures are counted before any step is taken, so the callbacks run within the calls
    // themselves.
    EXPECT_EQ(failures, 2);
    EXPECT_FALSE(Await(LogIn(phone)));
    EXPECT_EQ(phone.Manager().GetData<HeroData>(), nullptr);
    EXPECT_EQ(phone.Logged("Tavrin not initialized when asking data of type HeroData."), 1);

    phone.Manager().StartServer(nullptr);
    Settle();
    EXPECT_EQ(phone.Logged("On Data Loaded, isReloading: False. This is a dummy implementation."), 1);
    EXPECT_FALSE(phone.Manager().DatasLoaded());
    EXPECT_EQ(phone.Manager().GetData<HeroData>(), nullptr);
    EXPECT_EQ(phone.Logged("Data of type HeroData not installed."), 1);
}

TEST_F(Accounts, LeaderboardsAndProfilesReportWhatTheServerDid) {
    Launch(tablet);
    tablet.Manager().SetPersonalLeaderboardRecord(-5, "PVP");
    Settle();
    Launch(phone);
    std::string outcomes;
    // The text is captured by value, since the callback runs after `note` has returned. Settling
    // after each call keeps the outcomes in order.
    const auto note = [&](const char* outcome) { return Callback([&outcomes, outcome] { outcomes += outcome; }); };
    phone.Manager().SetPersonalLeaderboardRecord(30, "PVP", note("scored "), note("failed "));
    Settle();
    phone.Manager().UpdatePlayerProfile("Ada", note("named "), note("refused "));
    Settle();
    // An empty name is refused and must reach the failure callback.
    phone.Manager().UpdatePlayerProfile("", note("named "), note("refused "));
    Settle();
    EXPECT_EQ(outcomes, "scored named refused ");

    std::string rows;
    const auto list = [&](const TavrinHttp::LeaderboardPlayerDataRecordList& reply) {
        for (const auto& row : reply.records)
            rows += fmt::format("{}:{} ", *row.player_data->display_name, row.player_data->points);
    };
    phone.Manager().GetLeaderboardTop("PVP", 100, list);
    Settle();
    tablet.Manager().GetLeaderboardAroundUser("PVP", 1, list);
    Settle();
    // The top list gives the phone's 30 and then the tablet, whose name is empty and whose -5
    // comes back as 1. The last entry is the tablet again, from the list around its own user.
    EXPECT_EQ(rows, "Ada:30 :1 :1 ");

    server.Hold();
    phone.Manager().GetPlayerProfile({}, note("unknown"));
    Settle();
    Take().AnswerWith(kUnavailable);
    Settle();
    EXPECT_THAT(outcomes, testing::EndsWith("unknown"));
    EXPECT_EQ(phone.Logged("Failed to retrieve player profile ApiResponseException(HttpStatusCode=ServiceUnavailable"),
              1);
}

}  // namespace
}  // namespace backend_test
