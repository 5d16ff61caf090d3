#include "engine/core/clock.hpp"
#include "foundation/save/progress.hpp"
#include "scenarios/home_scenario.hpp"
#include "screens/home/furniture.hpp"
#include "screens/home/golden_item_manager.hpp"
#include "screens/home/pet_manager.hpp"

#include <algorithm>

using namespace engine;

namespace playtest {
namespace {

/// The whole way round: a golden item, a furnished home, a pet, a colour, and the rent that the home then pays.
class HomeJourney : public HomeScenario {
protected:
    void EnterHome() {
        Click("GoldenItemManager.OnClickLoadHomeDecorationScene");
        WaitForScene("HomeDecoration");
        WaitUntil([] { return Offers(kExit) || Offers(kOpenPackage); }, "the home");
    }

    /// Places the room's twelve pieces, alternating their placeholders, and takes the gift out to the customers.
    void FurnishRoom() {
        for (int piece = 0; piece < 12; ++piece) Furnish(piece % 2);
        Click("RoomClearScreen.OnclickOpenGift");
        OpenGiftAndLeave();
        WaitForOffer();
    }

    static int ShownVariant(const Furniture& piece) {
        const auto& models = piece.variationsModels;
        return static_cast<int>(std::ranges::find_if(models, [](auto model) { return model->IsActive(); }) -
                                models.begin());
    }
};

TEST_F(HomeJourney, AGoldenItemFurnishesAWholeHomeWhichPaysDoubleRentTwelveHoursLaterAndAllOfItStays) {
    options.step = 0.05;
    LaunchPuzzle(R"("HouseBuildMeta": true)");
    Run("save Level 6");
    WaitForOffer();
    TakeJob();
    ASSERT_TRUE(GoldenItemManager::sharedInstance()->goldenItemLevel);
    PackBars(6);
    WaitUntil([] { return Progress::Level() == 7; }, "the truck with the golden item to leave");
    EXPECT_TRUE(GoldenItemManager::sharedInstance()->goldenItemWasInCar);
    EXPECT_EQ(Stored("availableFurniture"), Json(3));
    // With the golden item's three, enough for the home's 48 pieces and the first of the next.
    dynamic_cast<GameDataMeta&>(*LiveInstances(GameDataMeta::Type()).at(0)).EditAvailableFurniture(46);
    LeaveEndScreen();
    // At the start of the first home, the packages lead there by themselves.
    WaitForScene("HomeDecoration");
    WaitUntil([] { return Offers(kOpenPackage); }, "the first package");

    for (int room = 0; room < 4; ++room) {
        SCOPED_TRACE(fmt::format("room {}", room));
        if (room > 0) EnterHome();
        FurnishRoom();
    }
    EXPECT_EQ(Stored("homeCurrentIndex"), Json(1));
    EXPECT_EQ(Stored("roomCurrentIndex"), Json(0));

    // The next home begins with its one package: the piece that comes in colours.
    EnterHome();
    Furnish(1);
    Click("GetAnotherFurniturePopup.OnClickClosePopup");
    Click(kPetOffer);
    WaitUntil([] { return PetManager::sharedInstance()->currentPet.operator bool(); }, "the pet");
    Click("Furniture.OnClickOpenVarinatWindow");
    Click("Panel/Second");
    WaitUntil([] { return !Offers("Panel/Second"); }, "the picker to close");
    Click(kExit);
    WaitForOffer();

    // Rent is paid in the menu of the meta flow.
    UsePreset("full");
    options.clock = Service<Clock>().UtcNow() + 12 * 60 * 60;
    Launch();
    WaitForScene("MainMenu");
    Wait(1);
    EXPECT_EQ(TextOf("PassiveIncomeManager.timerText"), "Ready");
    Click("PassiveIncomeManager.OnClickIncomeButton");
    Click("IncomeEnabledScreen.claimButton2");
    WaitUntil([] { return Progress::Gold() >= 200; }, "double rent");
    Wait(2);

    Click("HomeNavBarScreen.OnClickLoadHomeDecorationScene");
    WaitForScene("HomeDecoration");
    WaitUntil([] { return Offers(kExit); }, "the home");
    const Furniture& bed = *Room().furnitures.front();
    EXPECT_TRUE(StandsOn(bed, 1));
    EXPECT_EQ(ShownVariant(bed), 1);
    EXPECT_FALSE(Room().furnitures[1]->model->IsActive());
    EXPECT_TRUE(PetManager::sharedInstance()->currentPet);
    EXPECT_FALSE(Offers(kPetOffer));
    EXPECT_EQ(Stored("homeCurrentIndex"), Json(1));
}

TEST_F(HomeJourney, InTheMetaFlowAGoldenLevelFromTheMapIsPackedByPointerAndLeadsHome) {
    options.step = 0.05;
    UsePreset("full");
    Launch();
    Run("save Level 6");
    // The boosters of the first levels were introduced there; their first-use cards would hold this level.
    for (const char* booster : {"Booster1Tutorial", "Booster2Tutorial", "Booster3Tutorial"})
        Run(fmt::format("pref {} 1", booster));
    WaitForScene("MainMenu");
    Click("HomeNavBarScreen.OnClickLoadGameScene");
    WaitForOffer();
    TakeJob();
    ASSERT_TRUE(GoldenItemManager::sharedInstance()->goldenItemLevel);
    EXPECT_EQ(Hand().Solve(), 6);
    WaitUntil([] { return Progress::Level() == 7; }, "the truck with the golden item to leave");
    EXPECT_TRUE(GoldenItemManager::sharedInstance()->goldenItemWasInCar);
    EXPECT_EQ(Stored("availableFurniture"), Json(3));
    Click("LevelPass.OnClickNextLevel");
    WaitForScene("HomeDecoration");
    WaitUntil([] { return Offers(kOpenPackage); }, "the first package");
}

}  // namespace
}  // namespace playtest
