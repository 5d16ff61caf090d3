/*
 * Plays the cloud sample's screens against a loopback server: signing in, linking an email,
 * choosing between two saves, deleting the account and using the leaderboard. The fixture starts
 * the server, writes its port into backend.json and only then launches the game, which has to find
 * that file. Several tests begin with the conflict that MeetOwnOldAccount builds, and then check
 * the screen, the log and the server's accounts or journal.
 */
#include "backend/accounts/tavrin_manager.hpp"
#include "backend/samples/leaderboard_manager.hpp"
#include "devserver/loopback_server.hpp"
#include "engine/core/clock.hpp"
#include "engine/platform/desktop.hpp"
#include "scenario.hpp"

#include <gmock/gmock.h>

using namespace engine;

namespace playtest {
namespace {

using Zarnik::Tavrin::Managers::TavrinManager;

// The save loop, and that with the cloud's cooldown.
constexpr double kSaveSeconds = 2;
constexpr double kSyncSeconds = 20;

class CloudSample : public Scenario {
protected:
    // The start time is captured once and returned at each call, so the server's clock stands
    // still however long a test waits.
    CloudSample() : server({.now = [start = static_cast<std::int64_t>(Clock().UtcNow())] { return start; }}) {
        Files::Write(
            DataFolder() + "/backend.json",
            fmt::format(
                R"({{"environments": [{{"type": "Prod", "scheme": "http", "host": "127.0.0.1", "port": {}, "serverKey": "{}"}}]}})",
                server.Port(), devserver::kLocalServerKey));
        Launch("CloudSample");
    }

    void Connect() {
        Click("NotConnectedScreen.OnLoadClicked");
        WaitForText("User ID : ");
        // One turn of the save loop passes before a test goes on to change or compare anything.
        Wait(kSaveSeconds);
    }

    void Repeat(int times, std::string_view control) {
        for (; times > 0; --times) Click(control);
    }

    void LogIn(int clicks = 1) {
        Click("CloudSettingsUI._emailInput");
        Run("type ada@example.org");
        Click("CloudSettingsUI._passwordInput");
        Run("type correct-horse");
        EXPECT_FALSE(Shows("correct-horse"));
        Repeat(clicks, "EmailButton");
    }

    void LogOut() {
        Click("LogoutButton.ShowPopup");
        Click("LogoutButton.OnConfirmClicked");
    }

    /// Leaves an account at level 3 in the cloud, and comes back to it as a stranger at level 1.
    std::string MeetOwnOldAccount(int clicks = 1) {
        Connect();
        const std::string oldUser = UserId();
        // A new player starts with level 0 and soft 0. Three clicks give level 3, and the minus
        // leaves soft at 0; the stranger below gets level 1 and soft 2, so the two saves differ in
        // both values.
        Repeat(3, "ConnectedScreen.OnLevelPlus");
        Click("ConnectedScreen.OnSoftMinus");
        LogIn();
        WaitForText("Logged in");
        // Level 3 has to reach the cloud before the logout, or there would be no second save to
        // choose later.
        Wait(kSyncSeconds);
        LogOut();

        Connect();
        WaitForText("Not logged in");
        Click("ConnectedScreen.OnLevelPlus");
        Repeat(2, "ConnectedScreen.OnSoftPlus");
        // Further clicks come while the first one's link is on its way.
        if (clicks > 1) server.Hold("POST /v2/account/link/email");
        LogIn(clicks);
        if (clicks > 1) {
            Wait(0.5);
            // Holding ends before the held requests are answered, so that what the game sends next
            // is not caught as well.
            server.StopHolding();
            for (devserver::HeldRequest& request : server.TakeHeld()) request.Answer();
        }
        WaitForText("Two saves");
        // Taking the error here lets a caller count from zero and notice a second choice.
        EXPECT_EQ(Log().TakeErrors("cloud save choice"), 1);
        EXPECT_TRUE(Shows("Level 3") && Shows("Soft 0") && Shows("Level 1") && Shows("Soft 2"));
        return oldUser;
    }

    std::string ShowLeaderboard() {
        Click("LeaderboardExampleUI.LoadFromServer");
        Wait(0.5);
        return TextOf("LeaderboardExampleUI._leaderboardText");
    }

    static std::string UserId() { return TavrinManager::Instance()->UserId(); }

    devserver::LoopbackServer server;
};

TEST_F(CloudSample, APlayerWhoLoggedOutGetsTheCloudSaveBack) {
    const std::string oldUser = MeetOwnOldAccount();
    Click("Other/Keep");
    Connect();
    WaitForText("Level 3");
    EXPECT_TRUE(Shows("Logged in"));
    EXPECT_EQ(TextOf("CloudSettingsUI._idText"), "User ID : " + oldUser);
    EXPECT_TRUE(Log().Contains("On Data Loaded, isReloading: True"));

    // The restart follows at once, without a wait for the save loop, and level 2 must still come
    // back.
    Click("ConnectedScreen.OnLevelMinus");
    Restart();
    Connect();
    WaitForText("Level 2");
}

TEST_F(CloudSample, ASecondClickOnTheEmailButtonWhileItsSignInRunsDoesNothing) {
    MeetOwnOldAccount(2);
    Wait(kSaveSeconds);
    EXPECT_EQ(Log().TakeErrors("cloud save choice"), 0) << "one choice only";
    Click("Current/Keep");
    WaitForText("Logged in");
    EXPECT_THAT(server.TakeJournal(), testing::Contains("POST /v2/account/merge").Times(1));
}

// The first sign-in fails, and the screen comes up before the next one, which is the first to give an account.
TEST_F(CloudSample, TheUserIdFollowsASignInThatComesLater) {
    server.Hold("POST /v2/account/authenticate/device");
    Click("NotConnectedScreen.OnLoadClicked");
    WaitUntil([&] {
        // Each attempt to sign in is refused until the screen is up, so the ID text is first shown
        // without a user.
        for (auto& request : server.TakeHeld()) request.AnswerWith({503, R"({"code":14,"message":"Try later."})"});
        return Shows("User ID : ");
    });
    server.StopHolding();
    WaitUntil([] { return !UserId().empty(); }, "a sign-in");
    Wait(0.1);
    EXPECT_EQ(TextOf("CloudSettingsUI._idText"), "User ID : " + UserId());
    EXPECT_EQ(Log().TakeErrors("Failed to log in"), 1);
}

TEST_F(CloudSample, APlayerKeepsThisDevicesSaveAndThenDeletesTheAccount) {
    const std::string oldUser = MeetOwnOldAccount();
    Click("Current/Keep");
    WaitForText("Logged in");
    EXPECT_TRUE(Shows("Level 1"));
    // Keeping this device's save gives up the old account, which must be gone from the server too.
    EXPECT_FALSE(server.Service().HasAccount(oldUser));

    const std::string user = UserId();
    Click("CloudSettingsUI.DeleteAccount");
    Click("GenericPopup.cancelButton");
    Click("CloudSettingsUI.DeleteAccount");
    // One popup has been cancelled and a second is still open; neither may delete before the
    // confirmation.
    EXPECT_TRUE(server.Service().HasAccount(user));
    Click("GenericPopup.confirmButton");
    Connect();
    WaitForText("Level 0");
    EXPECT_FALSE(server.Service().HasAccount(user));
}

TEST_F(CloudSample, TheLeaderboardPlacesThePlayerByTheLocalScore) {
    Run(R"(pref ZK_example_PlayerName "Ada")");
    Connect();
    LogIn();
    Click("ConnectedScreen.OnLeaderboardClicked");
    Repeat(2, "LeaderboardExampleUI.OnScorePlus");
    Click("LeaderboardExampleUI.PushToServer");
    EXPECT_EQ(ShowLeaderboard(), "0 2 Ada\n");
    Click("LeaderboardExampleUI.Hide");
    LogOut();

    Connect();
    Click("ConnectedScreen.OnLeaderboardClicked");
    Click("LeaderboardExampleUI._playerName");
    Run("type m");
    // The new account has pushed nothing, yet it is listed with the local score of 2 and the typed
    // name, ahead of the equal score from the server.
    EXPECT_EQ(ShowLeaderboard(), "0 2 Adam\n1 2 Ada\n");
    Click("LeaderboardExampleUI.OnScoreMinus");
    EXPECT_EQ(ShowLeaderboard(), "0 2 Ada\n1 1 Adam\n");
    // The score was 1, so the second click would take it below zero. It stays at 0, and a score of
    // 0 gets no row.
    Repeat(2, "LeaderboardExampleUI.OnScoreMinus");
    EXPECT_EQ(ShowLeaderboard(), "0 2 Ada\n");
    EXPECT_TRUE(Shows("Score 0"));

    Click("LeaderboardExampleUI.OnScorePlus");
    // Empties the journal, so that the check below sees only what Init causes.
    server.TakeJournal();
    TavrinLeaderboardManager::Instance()->Init();
    Wait(0.5);
    EXPECT_THAT(server.TakeJournal(),
                testing::IsSupersetOf({"POST /v2/leaderboard/record/write", "POST /v2/player_profile/update"}));

    // The load is answered with a record that names no player. Ada's row must stay from the last
    // list, while Adam's follows the local score, now 1.
    server.Hold("GET");
    Click("LeaderboardExampleUI.LoadFromServer");
    WaitUntil([&] {
        for (auto& request : server.TakeHeld())
            request.AnswerWith({200, R"({"records": [{"leaderboard_id": "PVP"}]})"});
        return Shows("1 1 Adam");
    });
    EXPECT_TRUE(Shows("0 2 Ada")) << "rows without a player leave the last list in place";
}

TEST_F(CloudSample, CopyingTheIdShowsANoteUntilTwoSecondsAfterTheLastClick) {
    Connect();
    Click("CloudSettingsUI.CopyZarnikID");
    EXPECT_EQ(Service<Clipboard>().Text(), UserId());
    Wait(1);
    Click("CloudSettingsUI.CopyZarnikID");
    // This is 2.5 seconds after the first click but 1.5 after the second, so the note is still up
    // only if the second click started its time anew. Another 0.6 makes 2.1, and it is gone.
    Wait(1.5);
    EXPECT_TRUE(Shows("Copied!"));
    Wait(0.6);
    EXPECT_FALSE(Shows("Copied!"));
}

}  // namespace
}  // namespace playtest
