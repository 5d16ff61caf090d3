/*
 * Drives the menu through its tabs, popups, shop and settings, and compares the labels on the
 * screen with the saved values behind them. The fixture launches the game with a given amount of
 * gold and waits for the menu; each scenario then clicks controls by name and lets game time pass.
 * Coins are saved before their flight to the header ends, so label and save differ for a while and
 * the waits decide which state is seen. Some scenarios restart the game or enter the puzzle to see
 * what is kept.
 */
#include "engine/ui/label.hpp"
#include "foundation/save/progress.hpp"
#include "frameworks/nav_bar/nav_button.hpp"
#include "frameworks/screens/ui_frame.hpp"
#include "puzzle/screens_port.hpp"
#include "scenarios/scenario.hpp"
#include "screens/lives/lives_manager.hpp"
#include "screens/menu/effects_panel.hpp"
#include "screens/menu/inventory_panel.hpp"
#include "screens/menu/message_effect.hpp"
#include "screens/menu/popups.hpp"
#include "screens/menu/settings_screens.hpp"
#include "screens/menu/shop_page.hpp"

using namespace engine;
using Ostrel::UIFramework::UIFrame;
using Ostrel::UIFramework::Components::NavBar::NavButton;

namespace playtest {
namespace {

constexpr const char* kCoins = "InventoryPanel.coinsCountText";
constexpr const char* kLives = "InventoryPanel.livesCountText";
constexpr const char* kTimer = "InventoryPanel.livesTimerText";
// Seconds after which the last coin has landed: the label then shows the full sum and the flying
// elements are gone.
constexpr double kLongestFlight = 4.2;

class Menu : public Scenario {
protected:
    // The preset is chosen in the constructor, so it is in place before any scenario launches the
    // game.
    Menu() { UsePreset("full"); }

    void Open(int gold = 0) {
        Launch();
        // The gold goes into the save between the launch and the menu, so the header already shows
        // it when the menu opens.
        Run("save Gold " + std::to_string(gold));
        WaitForMenu();
    }

    void WaitForMenu() {
        WaitForScene("MainMenu");
        Wait(1);
    }

    void EnterPuzzle() {
        // The flags have to be set before the launch that reads them. With customers switched off,
        // the puzzle starts without an offer to accept.
        Configure(R"({"ABTestsConfig": {"GameMeta": true, "ClientFeature": false}})");
        Open();
        Click("HomeNavBarScreen.OnClickLoadGameScene");
        WaitForScene("mainScene");
        Wait(3);
    }

    /// Nothing in the game takes lives, so the test does.
    static void TakeLives(int count) {
        Find<LivesManager>()->AddLives(-count);
        // The header is told to redraw, so its text matches the lives left at once.
        Find<Game::InventoryPanel>()->UpdateLivesUI();
    }

    void Escape() {
        // The pauses keep the key press clear of a popup that is still opening or closing.
        Wait(0.4);
        Game().Press(Key::Escape);
        Wait(0.4);
    }

    /// The page in the middle of the screen, and the one wide tab.
    template <class Page>
    void ExpectOn(int index) {
        Wait(1);
        EXPECT_NEAR(Find<Page>()->GetObject().WorldRect().min.x, 0, 1);
        for (const Handle<NavButton>& tab : Service<World>().FindAll<NavButton>()) {
            // Checks every tab, not just the chosen one, so a tab left wide by an earlier change
            // is noticed.
            EXPECT_EQ(tab->GetObject().Size().x, tab->Index() == index ? 360 : 240) << tab->Index();
        }
    }
};

TEST_F(Menu, TabsAndSwipesStayInStepHoweverFastTheyCome) {
    Open();
    ExpectOn<Game::HomeNavBarScreen>(1);
    Game().Drag({900, 1000}, {200, 1000});
    ExpectOn<Game::RankNavBarScreen>(2);
    Game().Drag({900, 1000}, {200, 1000});
    // Two swipes come at once from page 2. Page 3 is the last, so the second must not carry the
    // pages past it.
    Game().Drag({900, 1000}, {200, 1000});
    ExpectOn<Game::TeamNavBarScreen>(3);

    // The clicks come without a pause, so each change of page interrupts the one before. The last
    // tab clicked decides.
    for (const char* tab : {"common.shop", "menu.rank", "common.shop", "menu.team", "menu.home"}) Game().Click(tab);
    ExpectOn<Game::HomeNavBarScreen>(1);
    Click("InventoryPanel.OnCoinsPanelClicked");
    ExpectOn<Game::ShopNavBarScreen>(0);
}

TEST_F(Menu, TheHomeButtonComesOnlyWithItsFlag) {
    constexpr const char* kButton = "HomeNavBarScreen.OnClickLoadHomeDecorationScene";
    Open();
    Click(kButton);
    WaitForScene("HomeDecoration");
    Configure(R"({"ABTestsConfig": {"GameMeta": true}})");
    // The flags are read when the game starts, so the new ones need a restart.
    Restart();
    WaitForMenu();
    EXPECT_FALSE(FindControl(kButton));
}

TEST_F(Menu, AVideoPaysOnlyWhenWatchedAndATruckIsTakenOffTheHeader) {
    Open(250);
    Click("common.shop");
    EXPECT_FALSE(FindControl("ShopNavBarScreen.OnClickClose"));
    for (const char* outcome : {"ads none", "ads fail", "ads ready"}) {
        // Stands at the top of the loop, so it sees the result of the round before: neither a
        // missing nor a failed video has paid. Only the third round adds 100.
        EXPECT_EQ(Progress::Gold(), 250);
        Run(outcome);
        Click("ShopNavBarScreen.OnCLickCoinsRV");
        Wait(0.5);
    }
    EXPECT_EQ(Progress::Gold(), 350);
    // The reward is saved at once, while the header waits for the coins to arrive.
    EXPECT_EQ(TextOf(kCoins), "250");
    Wait(kLongestFlight);
    EXPECT_EQ(TextOf(kCoins), "350");

    Click("menu.home");
    Click("ShopButton.OnClick");
    Click("icecream");
    Click("ShopScreen.Buy");
    Escape();
    Wait(1);
    EXPECT_LT(Progress::Gold(), 350);
    // Spending has no flight, so the header has to show the new amount already.
    EXPECT_EQ(TextOf(kCoins), std::to_string(Progress::Gold()));
    ExpectOn<Game::HomeNavBarScreen>(1);
}

TEST_F(Menu, AFlightAddsItsExactTotalAndLeavesNothingBehind) {
    // The number of coins, the worth of each, whether the limit on flying elements is lifted, the
    // elements expected and the sum expected.
    struct Case {
        int count;
        float step;
        bool removecap;
        int elements;
        int total;
    };
    Open();
    const auto effects = Find<Game::EffectsPanel>();
    const auto header = Find<Game::InventoryPanel>();
    const Handle<Object> holder = effects->coinTemplate->Parent();
    // The template lives in the same holder as its copies, so the children are counted before any
    // flight and only the difference is compared.
    const int idle = holder->ChildCount();
    // At most 50 elements fly unless the limit is lifted. The first flight is worth 64 x 5 = 320,
    // which is 6.4 for each of 50 elements, so the shares cannot simply be rounded. A step of 2.5
    // with 4 coins must still make 10, and no coins must create nothing.
    for (const Case& flight : {Case{64, 5, false, 50, 320}, Case{120, 1, false, 50, 120}, Case{4, 2.5F, false, 4, 10},
                               Case{52, 1, true, 52, 52}, Case{0, 1, false, 0, 0}}) {
        // Starting at 7 shows that a flight adds to the number on the label instead of replacing
        // it.
        header->coinsCountText->text = "7";
        effects->DoMovingElementsAnimation(flight.count, {540, 960}, header->coinsIcon, header->coinsCountText,
                                           flight.step, nullptr, Game::EffectsPanel::kTemplateSize, flight.removecap);
        EXPECT_EQ(holder->ChildCount() - idle, flight.elements);
        Wait(1.35);
        EXPECT_EQ(TextOf(kCoins), "7");
        // Together with the wait above this makes 4.35 seconds, just past the longest flight.
        Wait(kLongestFlight - 1.2);
        EXPECT_EQ(TextOf(kCoins), std::to_string(7 + flight.total));
        EXPECT_EQ(holder->ChildCount(), idle);
    }
}

TEST_F(Menu, ThePopupGivesLivesUntilTheyAreFull) {
    Open();
    TakeLives(2);
    Click("InventoryPanel.OnClickAddMoreLives");
    Wait(15);
    EXPECT_EQ(TextOf("MoreLivesNavBarScreen.timerText"), TextOf(kTimer));
    // A life takes two minutes. After these 15 seconds and the few spent on clicks, between 1:40
    // and 1:49 remain.
    EXPECT_TRUE(TextOf(kTimer).starts_with("01:4")) << TextOf(kTimer);
    Click("MoreLivesNavBarScreen.OnClickWatchRVForOneLife");
    Wait(1.5);
    // Two of five lives were taken, so one video brings 3 to 4.
    EXPECT_EQ(TextOf(kLives), "4");

    Click("InventoryPanel.OnClickAddMoreLives");
    Click("MoreLivesNavBarScreen.OnClickRefillLivesByHardCurrency");
    WaitForText("FULL");
    EXPECT_EQ(TextOf(kLives), "5");

    Click("InventoryPanel.OnClickAddMoreLives");
    // With all lives back, the same button shows a passing message and no popup.
    WaitForText("Your Lives Are Full");
    EXPECT_FALSE(Find<Game::MoreLivesNavBarScreen>());
    Wait(1.8);
    EXPECT_FALSE(Find<MessageEffect>());
}

TEST_F(Menu, LivesComeBackWhileAwayAndOutsideTheMenu) {
    // Coarser steps, since this scenario lets minutes of game time pass.
    options.step = 0.1;
    Open();
    TakeLives(5);
    Restart(5 * 60);
    WaitForMenu();
    // Five minutes away are 300 seconds, enough for two lives at 120 each. The remaining 60 are
    // not credited: the timer below starts again from nearly two minutes.
    EXPECT_EQ(TextOf(kLives), "2");
    EXPECT_TRUE(TextOf(kTimer).starts_with("01:5")) << TextOf(kTimer);

    Click("HomeNavBarScreen.OnClickLoadGameScene");
    WaitForScene("mainScene");
    Wait(120);
    // The count goes on in the puzzle scene, where the menu's header does not run it.
    EXPECT_EQ(Find<LivesManager>()->GetCurrentLives(), 3);

    Restart(20 * 60);
    WaitForMenu();
    // Twenty minutes would be worth ten lives, but the count stops at five.
    EXPECT_EQ(std::pair(TextOf(kLives), TextOf(kTimer)), std::pair(std::string("5"), std::string("FULL")));
}

TEST_F(Menu, OptionsAndLanguageApplyAtOnceAndAreKept) {
    Open();
    Click("InventoryPanel.OnClickOpenSettings");
    Click("Music");
    // The switch goes off, on and off again. Only switching on is felt, and vibration is left off
    // for the check after the restart.
    for (const std::size_t felt : {0, 1, 0}) {
        Game().TakeEvents();
        Click("Vibration");
        EXPECT_EQ(TakeEvents("haptic", "LightImpact").size(), felt);
    }
    Click("SettingsNavBarScreen.languageButton");
    Click("Deutsch");
    EXPECT_TRUE(Shows("Sprache"));
    EXPECT_EQ(TextOf("menu.home/Label"), "Start");
    Click("LanguagePopup._closeButton");
    Click("SettingsNavBarScreen.OnClickClose");

    Restart();
    WaitForMenu();
    Click("InventoryPanel.OnClickOpenSettings");
    WaitForText("Einstellungen");
    const Object& settings = Find<Game::SettingsNavBarScreen>()->GetObject();
    for (const auto& [row, on] : {std::pair("Sound", true), {"Music", false}, {"Vibration", false}}) {
        EXPECT_EQ(settings.FindDescendant(row)->FindDescendant("On")->IsActive(), on) << row;
    }
}

TEST_F(Menu, EveryPopupCanBeLeftAndEveryLabelFits) {
    // Close to the largest value of a 32-bit integer, so the labels are measured with a ten-digit
    // number.
    Open(2'000'000'000);
    const Handle<UIFrame> frame = Find<UIFrame>();
    TakeLives(1);
    Click("InventoryPanel.OnClickAddMoreLives");
    Click("MoreLivesNavBarScreen.OnClickClose");
    Click("InventoryPanel.OnClickOpenSettings");
    for (const char* button : {"supportButton", "languageButton", "gdprButton"}) {
        Click(std::string("SettingsNavBarScreen.") + button);
        Wait(0.5);
        // Each of these popups lies over the settings. Escape must close the top one alone, or the
        // next button would not be there to click.
        EXPECT_TRUE(FindControl("SettingsNavBarScreen.OnClickClose")->covered) << button;
        Escape();
    }
    Escape();
    frame->Open<Game::NoCoinsPopup>();
    Click("NoCoinsPopup.okButton");
    ExpectAllLabelsFit();
    EXPECT_FALSE(frame->GetLayer("Popups")->IsAnyScreenVisible());
}

TEST_F(Menu, ThePuzzlesShopCountsItsOwnCoinsAndItsSettingsLeadBack) {
    EnterPuzzle();
    const Handle<UIFrame> frame = Find<UIFrame>();
    // The coins need this panel to fly, so it is opened where the puzzle has not done so.
    if (!frame->IsVisible<Game::EffectsPanel>()) frame->Open<Game::EffectsPanel>();
    ScreensPort::Current().OfferCoins();
    WaitForText("Need More Coins");
    Click("ShopNavBarScreen.OnCLickCoinsRV");
    Wait(kLongestFlight);
    // The shop in the puzzle has a counter of its own, which starts from no gold here and has to
    // receive the flight.
    EXPECT_EQ(TextOf("ShopNavBarScreen.coinsInGame"), "100");
    Click("ShopNavBarScreen.OnClickClose");
    Wait(0.5);

    frame->Open<Game::SettingsNavBarScreenInGame>();
    ExpectAllLabelsFit();
    Click("SettingsNavBarScreenInGame.OnClickQuit");
    WaitForMenu();
    // Back in the menu the header reads the same saved gold.
    EXPECT_EQ(TextOf(kCoins), "100");
}

}  // namespace
}  // namespace playtest
