/*
 * Buys trucks in the shop and checks the gold that is left, the truck that the next job uses, and
 * whether the button to the shop is on the screen. The truck is read from the level's car after
 * taking a job, and buttons are counted by their handler. Restarts on the same data show what a
 * purchase leaves behind with the shop flag on and then off.
 */
#include "foundation/save/progress.hpp"
#include "puzzle/truck/car_data.hpp"
#include "scenarios/puzzle_scenario.hpp"

#include <algorithm>

using namespace engine;

namespace playtest {
namespace {

// Serves both as the name to click and as the handler that `ShopButtons` compares in full.
constexpr const char* kOpen = "ShopButton.OnClick";
constexpr const char* kSelect = "ClientManager.SelectClient";

class SkinShop : public PuzzleScenario {
protected:
    std::string TruckOfNextJob() {
        TakeJob();
        return LevelInPlay().car->GetObject().name;
    }

    static int ShopButtons() {
        return static_cast<int>(std::ranges::count_if(ReadScreen().controls, [](const SeenControl& control) {
            return std::ranges::count(control.handlers, kOpen) > 0;
        }));
    }
};

TEST_F(SkinShop, ABoughtTruckIsDrivenAndKeptWhileTheShopIsOn) {
    LaunchPuzzle(R"("UseShop": true)");
    Run("save Gold 300");
    Click(kOpen);
    EXPECT_FALSE(FindControl(kSelect));
    Click("Shelves/camper");
    Click("ShopScreen.Buy");
    // The camper costs 600 in the menu test below, where 750 becomes 150, so with 300 this
    // purchase takes nothing. The ice-cream van then takes all 300.
    EXPECT_EQ(Progress::Gold(), 300);
    Click("Shelves/icecream");
    Click("ShopScreen.Buy");
    EXPECT_EQ(Progress::Gold(), 0);
    EXPECT_EQ(TextOf("ShopCoinCounter._label"), "0<sprite index=0>");
    EXPECT_EQ(Run("get InventoryManager").At("objects").Items().at(0).At("_coins").AsInt(), 0);
    Run("key escape");
    EXPECT_EQ(TextOf("MainUi.gameInfo.goldText"), "0 <sprite index=0>");
    EXPECT_EQ(TruckOfNextJob(), "Ice-cream van");
    EXPECT_EQ(ShopButtons(), 0);

    Restart();
    EXPECT_EQ(TruckOfNextJob(), "Ice-cream van");
    // Drops the shop flag but keeps the saved data: the bought truck must then give way to the
    // classic one.
    Configure("{}");
    Restart();
    EXPECT_EQ(TruckOfNextJob(), "Classic");
}

TEST_F(SkinShop, TheCustomerScreenHasOneButtonWhereTheFlagsOfferIt) {
    // `GameMeta` removes the button even with `UseShop` on, while `ClientFeatureUIReTake` changes
    // the count in neither case.
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {R"("UseShop": true)", 1},
        {R"("UseShop": true, "ClientFeatureUIReTake": true)", 1},
        {R"("UseShop": true, "GameMeta": true)", 0},
        {R"("UseShop": true, "GameMeta": true, "ClientFeatureUIReTake": true)", 0},
    };
    for (const auto& [flags, buttons] : cases) {
        LaunchPuzzle(flags);
        WaitForOffer();
        Wait(0.1);
        EXPECT_EQ(ShopButtons(), buttons) << flags;
        Quit();
    }
}

TEST_F(SkinShop, TheMenuMakesWayForTheShopAndItsHeaderShowsWhatIsLeft) {
    UsePreset("full");
    Launch();
    Run("save Gold 750");
    Click(kOpen);
    EXPECT_EQ(ShopButtons(), 0);
    Click("Shelves/camper");
    Click("ShopScreen.Buy");
    Click("ShopScreen.Close");
    Wait(2);
    EXPECT_EQ(ShopButtons(), 1);
    EXPECT_EQ(TextOf("InventoryPanel.coinsCountText"), "150");
}

TEST_F(SkinShop, WithoutCustomersTheButtonMakesWayForTheShopAndComesBack) {
    Play(1, R"("UseShop": true)");
    Click(kOpen);
    EXPECT_EQ(ShopButtons(), 0);
    Run("key escape");
    Wait(1);
    // The exact count also fails if the button comes back twice.
    EXPECT_EQ(ShopButtons(), 1);
}

}  // namespace
}  // namespace playtest
