/*
 * Puts ads, consent, the rater, the connection guard and the truck shop through their screens and
 * checks what each reports back. A test calls `Start`, which configures and launches a bare scene,
 * then makes its requests and lets time pass with `Wait`. Ad callbacks append to the shared
 * `outcomes`, so its entries stand in the order in which requests were answered, not made. `coins`
 * is the purse that `OpenShop` hands to the shop.
 */
#include "scenarios/scenario.hpp"

#include "engine/core/clock.hpp"
#include "engine/platform/desktop.hpp"
#include "engine/platform/stores.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/label.hpp"
#include "publisher/analytics_storage_helper.hpp"
#include "publisher/brelkit.hpp"
#include "publisher/hyper_link_opener.hpp"
#include "publisher/localization.hpp"
#include "publisher/plane_mode_controller.hpp"
#include "publisher/shop/shop.hpp"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using Zarnik::Distribution::Localization;
using Zarnik::Distribution::PlaneModeController;
using Zarnik::Shop::Shop;

namespace playtest {
namespace {

/// The publisher's services and real screens over an empty scene.
class Publisher : public Scenario {
protected:
    void Start(std::string_view config = "{}") {
        Configure(config);
        Provide("Assets/Scenes/Bare.scene.json", R"({"children": [
            {"template": "Assets/Resources/Brelkit.template.json"},
            {"template": "Assets/Resources/Localization.template.json"}]})");
        Launch("Bare");
        Game().Step();
    }

    Brelkit::AdCallback Record() {
        return [this](bool outcome) { outcomes.push_back(outcome); };
    }

    // The tests call this again after a restart, to set the shop up anew. `askToPay` takes the
    // price without looking at the balance, so a refusal for want of coins has to come from the
    // shop, by way of `askForCurrency`.
    void OpenShop() {
        Shop::Initialize(
            LoadRecord<Zarnik::Shop::ShopStructureScriptable>("Assets/Publisher/ShopStructure.json").shopStructure,
            {{0, LoadRecord<Zarnik::Shop::Items>("Assets/Publisher/TruckSkins.json").items}});
        *Shop::askForCurrency = [this](auto) { return coins; };
        *Shop::askToPay = [this](auto, double price) {
            coins -= price;
            return true;
        };
        Shop::Show();
    }

    std::vector<bool> outcomes;
    double coins = 0;
};

TEST_F(Publisher, AVideoTakesAllInputAndRewardsOnlyWhenWatched) {
    Start();
    // With game time stopped, the video must still count down and end.
    Service<Clock>().SetTimeScale(0);
    Brelkit::ShowRewardedVideo(Record(), "First");
    Brelkit::ShowRewardedVideo(Record(), "Meanwhile");
    // This entry belongs to "Meanwhile", refused at once because "First" is on screen. "First" is
    // answered later, with true.
    EXPECT_THAT(outcomes, ElementsAre(false));

    Game().Press(Key::Escape);
    EXPECT_FALSE(Service<Input>().KeyPressed(Key::Escape));
    Game().Down({540, 900});
    EXPECT_FALSE(Service<Input>().Pressed() || Service<Input>().Held());
    Game().Up();
    ExpectAllLabelsFit();
    Wait(2);
    EXPECT_EQ(TextOf("AdCard._countdown"), "1");
    Wait(0.3);
    EXPECT_THAT(outcomes, ElementsAre(false, true));
    Game().Down({540, 900});
    EXPECT_TRUE(Service<Input>().Pressed());
    Game().Up();

    Brelkit::ShowRewardedVideo(Record(), "Second");
    Click("AdCard.Close");
    Wait(5);
    // Closing early counts as not watched, yet the video was shown: the count is 2, for "First"
    // and "Second", without the refused "Meanwhile".
    EXPECT_THAT(outcomes, ElementsAre(false, true, false));
    EXPECT_EQ(AdditionalAnalyticsStorageHelper::GetRewardedVideoShownCount(), 2);
    EXPECT_EQ(TakeEvents("ad", "Second").size(), 1);
}

TEST_F(Publisher, InterstitialsArePacedUnlessConditionsAreIgnored) {
    Start();
    // A refused request is answered at once, while one that is shown leaves `outcomes` empty until
    // it ends. The 1.1 seconds outlast the advertisement, so its true has arrived by the check.
    const auto isShownAfter = [&](double seconds, bool ignoreConditions) {
        Wait(seconds);
        outcomes.clear();
        Brelkit::ShowInterstitial(Record(), ignoreConditions, "Break");
        const bool isShown = outcomes.empty();
        Wait(1.1);
        EXPECT_THAT(outcomes, ElementsAre(isShown));
        return isShown;
    };
    // Each call adds its own 1.1 seconds. The second request comes 1.1 + 89 = 90.1 seconds after
    // the first and is refused; the third comes at 91.2 and is shown, so a refusal does not start
    // the wait again. The last follows 1.1 seconds later and passes because it ignores the
    // conditions.
    EXPECT_TRUE(isShownAfter(0, false));
    EXPECT_FALSE(isShownAfter(89, false));
    EXPECT_TRUE(isShownAfter(0, false));
    EXPECT_TRUE(isShownAfter(0, true));
}

TEST_F(Publisher, TheConfigurationAndAScriptDecideWhatAdsThereAre) {
    Start(R"({"AdsConfig": {"available": false, "banner": true}})");
    Brelkit::ShowInterstitial(nullptr, true, "Break");
    Brelkit::ShowCrossPromo();
    Brelkit::ShowBanner();
    ExpectAllLabelsFit();
    EXPECT_TRUE(Shows("never get up"));
    EXPECT_FALSE(Shows("Fish Flat"));
    Brelkit::HideBanner();
    EXPECT_FALSE(Shows("never get up"));

    // The first line leaves the ads as they are, so its request meets the configured lack of them;
    // "ads ready" then overrides the configuration.
    for (const char* line : {"wait 0", "ads ready", "ads fail", "ads none"}) {
        Run(line);
        Brelkit::ShowRewardedVideo(Record(), "Prize");
        Wait(0.2);
    }
    EXPECT_THAT(outcomes, ElementsAre(false, true, false, false));
}

TEST_F(Publisher, TheGuardHoldsPlayWhileOfflineOnlyWhenConfigured) {
    Start();
    Run("online off");
    EXPECT_TRUE(PlaneModeController::TryStartGame());
    Quit();

    Start(R"({"PlaneModeConfig": {"enabled": true}})");
    PlaneModeController::RegisterToInGameDisconnection([&] { outcomes.push_back(false); },
                                                       [&] { outcomes.push_back(true); });
    Run("online off");
    // The failing callback proves that a refused start is dropped, not resumed when the connection
    // returns. The registered callbacks stay silent too, until `OnGameStarted` has been called.
    EXPECT_FALSE(PlaneModeController::TryStartGame([] { ADD_FAILURE(); }));
    ExpectAllLabelsFit();
    EXPECT_TRUE(Shows("No connection"));
    Run("online on");
    Wait(0.1);
    EXPECT_FALSE(Shows("No connection"));
    EXPECT_THAT(outcomes, ElementsAre());

    EXPECT_TRUE(PlaneModeController::TryStartGame([] { Brelkit::OnGameStarted("7"); }));
    for (const char* line : {"online off", "online on"}) {
        Run(line);
        Wait(1);
    }
    EXPECT_THAT(outcomes, ElementsAre(false, true));
}

TEST_F(Publisher, WithdrawnConsentStopsTheRecordButNotTheCounters) {
    Start();
    // Gives the whole record, or an empty text when there is none. Parsing it as one JSON value,
    // as below, works only while it holds a single entry.
    const auto recorded = [&] { return Files::Read(DataFolder() + "/analytics.jsonl").value_or(""); };
    EXPECT_EQ(AdditionalAnalyticsStorageHelper::GetGameCount111(), 0);
    Brelkit::OnGameFinished({.level = "4", .status = true, .eventProperties = {{"NbAds", "2"}}});
    EXPECT_EQ(Json::Parse(recorded()).At("properties").At("NbAds"), Json("2"));

    int closings = 0;
    Brelkit::ShowGDPRSettings([&] { ++closings; });
    ExpectAllLabelsFit();
    Game().Tap(Find<HyperLinkOpener>()->GetObject().Position());
    EXPECT_EQ(Service<Browser>().LastOpened(), "https://snugload.example/privacy");
    Click("PrivacyScreen._analytics");
    Game().Press(Key::Escape);
    EXPECT_EQ(closings, 1);

    const std::string before = recorded();
    Brelkit::OnGameFinished({.level = "5"});
    EXPECT_EQ(recorded(), before);
    // Two games are finished by now, but the count reads 0 until the next launch. It is 2 then, so
    // the game finished without consent is in it.
    EXPECT_EQ(AdditionalAnalyticsStorageHelper::GetGameCount111(), 0);

    Restart();
    Brelkit::SubscribeOnInitFinishedEvent(
        [&](const auto& result) { outcomes = {result.AdsConsentGranted, result.AnalyticsConsentGranted}; });
    Wait(0.1);
    EXPECT_THAT(outcomes, ElementsAre(true, false));
    EXPECT_EQ(AdditionalAnalyticsStorageHelper::GetGameCount111(), 2);
}

TEST_F(Publisher, TheRaterAsksUntilItHasAnAnswer) {
    Start();
    Brelkit::TryToShowAppRater();
    ExpectAllLabelsFit();
    Click("Later");
    // "Later" is no answer, so the rater comes back; a sent rating ends the asking.
    Brelkit::TryToShowAppRater();
    Click("Star4");
    Click("AppRater.Send");
    EXPECT_THAT(TakeEvents("analytics", "app_rated"), ElementsAre(Json::Parse(R"({"stars": 4})")));
    Brelkit::TryToShowAppRater();
    Wait(1);
    EXPECT_FALSE(Shows("Having fun?"));
}

TEST_F(Publisher, ABoughtTruckIsPaidOnceAndKept) {
    Start();
    OpenShop();
    ExpectAllLabelsFit();
    const Zarnik::Shop::ItemConfig wanted = Shop::GetItems(0).back().config;
    const auto selected = [] { return Shop::GetSelectedItem(0)->config.id; };

    // One coin short, the selection stays classic; with exactly the price the truck is bought. The
    // final balance of 0 shows that the price was taken once.
    coins = wanted.price - 1;
    Click(wanted.id);
    Click("ShopScreen.Buy");
    WaitForText("Not enough coins");
    EXPECT_EQ(selected(), "classic");
    ++coins;
    Click("ShopScreen.Buy");
    EXPECT_FALSE(FindControl("ShopScreen.Buy"));
    EXPECT_EQ(coins, 0);

    Restart();
    Game().Step();
    OpenShop();
    EXPECT_EQ(selected(), wanted.id);
    Shop::SetToDefaultItem(0);
    EXPECT_EQ(selected(), "classic");
    Click(wanted.id);
    EXPECT_EQ(selected(), wanted.id);
    Game().Press(Key::Escape);
    EXPECT_FALSE(Shop::ShopIsShowing());

    // Takes away the ownership but not the saved selection, which must then give way to the
    // default.
    Service<SaveFile>().DeleteKey("Shop.Amount." + wanted.id);
    OpenShop();
    EXPECT_EQ(selected(), "classic") << "a selection that is not owned";
}

}  // namespace
}  // namespace playtest
