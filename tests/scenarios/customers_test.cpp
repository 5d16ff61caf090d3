/*
 * Plays the customers who offer a job before a level: what their card shows, what a skip or a VIP
 * costs in ads, and which odds and jobs are stored. Flags are set at launch, while odds and the
 * behaviour of ads are set by playtest commands. The tests then compare the current offer with the
 * card, the dressed figure, the ad events and the preferences. Offer returns a copy, so it has to
 * be called again after a skip.
 */
#include "engine/platform/stores.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scenes.hpp"
#include "puzzle/game/game_data.hpp"
#include "scenarios/puzzle_scenario.hpp"
#include "screens/customers/client_manager.hpp"
#include "screens/customers/client_model.hpp"

using namespace engine;

namespace playtest {
namespace {

constexpr const char* kSkip = "ClientManager.SkipClient";
constexpr const char* kSelect = "ClientManager.SelectClient";

class Customers : public PuzzleScenario {
protected:
    /// Skips, and waits out any ad.
    void Skip() {
        Click(kSkip);
        Wait(1);
    }

    /// Through the meta flow, which takes the odds from the preferences: at 1, each draw that may be a VIP is one.
    void MeetVip(std::string_view flags = {}) {
        // The flags are put straight behind another entry of the same JSON object, so they must
        // begin with a comma.
        LaunchPuzzle(fmt::format(R"("GameMeta": true{})", flags));
        WaitForOffer();
        // Odds below 1 must work like 1: the first customer is plain and the second a VIP.
        ReloadWithOdds(-3);
        ASSERT_FALSE(Offer().IsVIP) << "the first customer is never one";
        Skip();
        ASSERT_TRUE(Offer().IsVIP);
    }

    void ReloadWithOdds(int odds) {
        Run(fmt::format("pref CURRENT_ODD_VIP {}", odds));
        const Handle<ClientManager> before = *ClientManager::instance;
        Service<Scenes>().LoadAsync("mainScene");
        // The handle turns empty once the old manager is gone. Without this wait, WaitForOffer
        // could be satisfied by the offer of the scene that is about to close.
        WaitUntil([&] { return !before; }, "the scene to load again");
        WaitForOffer();
    }

    static Client Offer() { return (*ClientManager::instance)->CurrentClient(); }
    static int StoredOdds() { return Service<Preferences>().GetInt("CURRENT_ODD_VIP"); }
    static bool IsAdMarked(std::string_view control) {
        return FindControl(control).value().object->Find("Video")->IsActive();
    }

    /// The one figure that is dressed.
    static Object& Figure() {
        std::vector<Handle<Object>> dressed;
        for (const auto& model : Service<World>().FindAll<ClientModel>()) {
            for (const Handle<Object>& body : model->GetObject().Find("Bodies")->Children()) {
                // A figure is added once for each active body, so the count below also fails if
                // one figure wears two.
                if (body->IsActive()) dressed.emplace_back(&model->GetObject());
            }
        }
        EXPECT_EQ(dressed.size(), 1U);
        return *dressed.at(0);
    }
    static Vec2 FigureOnScreen() { return {Camera::Main()->WorldToScreenPoint(Figure().Position())}; }
};

TEST_F(Customers, EitherCardShowsTheJobThatIsThenPlayed) {
    for (const bool isNewCard : {false, true}) {
        SCOPED_TRACE(isNewCard);
        LaunchPuzzle(fmt::format(R"("ClientFeatureUIReTake": {})", isNewCard));
        WaitForOffer();
        // The offer is kept from before the job is taken, to compare it with the level that is
        // then played.
        const Client job = Offer();
        EXPECT_EQ(Shows("Can you help me move?"), isNewCard);
        EXPECT_EQ(TextOf("Amount"), fmt::format("x {}", job.ItemCount));
        EXPECT_EQ(TextOf("Price"), fmt::format("{} <sprite index=0>", job.Cash));
        EXPECT_TRUE(job.Cash >= 80 && job.Cash <= 120 && job.Cash % 10 == 0) << job.Cash;

        TakeJob();
        Wait(1);
        EXPECT_EQ(GameData::instance().levelId, job.Level);
        EXPECT_EQ(LevelInPlay().itemRoot->ChildCount(), job.ItemCount);
        EXPECT_FALSE(FindControl(kSelect));
        EXPECT_EQ(Camera::Main()->GetObject().name, "Main Camera");
        // A plain job leaves 9, whereas the job of a VIP leaves 10.
        EXPECT_EQ(StoredOdds(), 9);
        Quit();
    }
}

TEST_F(Customers, TheFifthSkipCostsAVideoThatIsWatchedToTheEnd) {
    LaunchPuzzle();
    Run("ads none");
    for (int skip = 0; skip < 4; ++skip) {
        WaitForOffer();
        EXPECT_FALSE(IsAdMarked(kSkip));
        Skip();
    }
    EXPECT_TRUE(IsAdMarked(kSkip));
    EXPECT_FALSE(FindControl(kSkip)->enabled) << "there is no ad to pay with";
    EXPECT_TRUE(TakeEvents("ad", "SkipClientRV").empty());

    // Another customer is another object, so comparing addresses tells whether a skip went
    // through. After the failed ad the same figure must stand there; after the watched one, a
    // different one. Both attempts count as ad events.
    const Object* figure = &Figure();
    Run("ads fail");
    Skip();
    EXPECT_EQ(&Figure(), figure);
    Run("ads ready");
    Skip();
    EXPECT_NE(&Figure(), figure);
    EXPECT_EQ(TakeEvents("ad", "SkipClientRV").size(), 2U);
}

TEST_F(Customers, QuickSkipsLeaveTheCustomerWhereTheFirstStood) {
    LaunchPuzzle();
    WaitForOffer();
    Wait(1);
    const Vec3 front = Figure().Position();
    // The point is looked up once and tapped directly, so the taps can come 0.1 seconds apart,
    // while the figures are still moving.
    const Vec2 button = FindControl(kSkip)->point;
    for (int skip = 0; skip < 3; ++skip) {
        Run(fmt::format("tap {} {}", button.x, button.y));
        Wait(0.1);
    }
    Wait(1);
    EXPECT_EQ(Figure().Position(), front);
    EXPECT_FALSE(IsAdMarked(kSkip));
    // With the three taps this makes the fourth and last free skip. Had a tap been lost, the
    // button would not be marked yet.
    Skip();
    EXPECT_TRUE(IsAdMarked(kSkip)) << "all three taps counted";
}

TEST_F(Customers, AVipPaysFivefoldForAVideo) {
    MeetVip();
    // Five times the plain range of 80 to 120 in steps of 10 gives 400 to 600 in steps of 50.
    EXPECT_TRUE(Offer().Cash >= 400 && Offer().Cash <= 600 && Offer().Cash % 50 == 0) << Offer().Cash;
    EXPECT_TRUE(Shows("VIP"));
    EXPECT_TRUE(IsAdMarked(kSelect));
    EXPECT_TRUE(Figure().Find("Finery")->IsActive());

    // A failed video must leave the offer standing, so that TakeJob can pay with a second one;
    // hence two events.
    Run("ads fail");
    Click(kSelect);
    Wait(1);
    Run("ads ready");
    TakeJob();
    EXPECT_EQ(TakeEvents("ad", "ClientVIPRV").size(), 2U);
    EXPECT_EQ(StoredOdds(), 10);
}

TEST_F(Customers, NoVipComesAfterASkippedOneOrWithoutAnAdOrAFreeSkip) {
    MeetVip();
    Skip();
    EXPECT_FALSE(Offer().IsVIP);
    TakeJob();
    EXPECT_EQ(StoredOdds(), 1);

    ReloadWithOdds(1);
    Run("ads none");
    for (int skip = 0; skip < 3; ++skip) {
        Skip();
        EXPECT_FALSE(Offer().IsVIP);
    }
    Run("ads ready");
    // Ads are ready again, but after this skip no free one is left, which alone must keep a VIP
    // away.
    Skip();
    EXPECT_FALSE(Offer().IsVIP);
}

TEST_F(Customers, InterstitialsPayWhateverBecomesOfThem) {
    MeetVip(R"(, "UseRvForClient": false)");
    // Unlike a rewarded video, an interstitial that fails still gives the player the job or the
    // skip.
    Run("ads fail");
    TakeJob();
    EXPECT_EQ(TakeEvents("ad", "ClientVIPFS").size(), 1U);
    Quit();

    // At 0 there are no free skips, so the very first one already shows an ad.
    LaunchPuzzle(R"("UseRvForClient": false, "ClientSkipRV": 0)");
    Run("ads fail");
    WaitForOffer();
    const Object* figure = &Figure();
    Skip();
    EXPECT_NE(&Figure(), figure);
    EXPECT_EQ(TakeEvents("ad", "SkipClientFS").size(), 1U);
}

TEST_F(Customers, TheSavedJobComesBackFromTheHomeUnlessItsLevelIsGone) {
    // The table has level 77 but not 5000. The saved cash of 550 holds for both, while the missing
    // level is replaced by another.
    for (const int level : {77, 5000}) {
        LaunchPuzzle(R"("HouseBuildMeta": true)");
        Run("pref HomeDecoGetSavedClientData 1");
        Run("pref SavedClientCashForHomeDeco 550");
        Run(fmt::format("pref SavedClientLevelForHomeDeco {}", level));
        WaitForOffer();
        EXPECT_EQ(Offer().Cash, 550);
        EXPECT_EQ(Offer().Level == level, level == 77);

        Skip();
        // A skip must also replace the saved job, or the next return would bring back the customer
        // who was sent away.
        EXPECT_EQ(Service<Preferences>().GetInt("SavedClientLevelForHomeDeco"), Offer().Level);
        EXPECT_EQ(Service<Preferences>().GetInt("SavedClientCashForHomeDeco"), Offer().Cash);
        Quit();
    }
}

TEST_F(Customers, ATableWithoutALevelToOfferIsAnErrorAndNoHang) {
    // The only row cannot be offered, so drawing until a level fits would never end. The offer
    // must still come up, with one error logged.
    Provide("Assets/_Game/Content/LevelDesignData/LevelInfoJsonData.txt", R"([{"id": "139", "car": "3_2_3"}])");
    LaunchPuzzle();
    WaitForOffer();
    EXPECT_EQ(Log().TakeErrors("no level that a customer could offer"), 1);
}

TEST_F(Customers, TheNextCustomerWaitsDownTheStreetWithFreshSkips) {
    LaunchPuzzle(R"("ClientSkipRV": 1)");
    Run("ads none");
    Skip();
    ASSERT_TRUE(IsAdMarked(kSkip));
    const float street = Figure().Position().z;
    const Vec2 onScreen = FigureOnScreen();
    TakeJob();
    Hand().Solve();
    LeaveEndScreen();
    WaitForOffer();
    Wait(5);
    EXPECT_FALSE(IsAdMarked(kSkip));
    // The figure stands more than 9 units further along, yet at nearly the same point of the
    // screen, so the camera must have moved along with it.
    EXPECT_GT(Figure().Position().z, street + 9);
    EXPECT_LT(glm::distance(FigureOnScreen(), onScreen), 1);
}

}  // namespace
}  // namespace playtest
