#include "engine/core/clock.hpp"
#include "engine/ui/image.hpp"
#include "scenarios/home_scenario.hpp"
#include "screens/home/furniture.hpp"
#include "screens/home/pet_manager.hpp"
#include "screens/home/progress_bar.hpp"

#include <algorithm>
#include <set>

using namespace engine;

namespace playtest {
namespace {

using Home = HomeScenario;

constexpr const char* kOneMore = "GetAnotherFurniturePopup.OnClickOpenAnotherPackageRV";

bool StandsOn(const Furniture& piece, int spot) {
    return piece.model->IsActive() && glm::distance(piece.GetObject().Position(), Vec3(piece.spots.at(spot))) < 1e-3F;
}

TEST_F(Home, PackagesAreSpentOneByOneAndOneMoreIsOfferedOnce) {
    Visit(R"("availableFurniture": 2)");
    EXPECT_TRUE(Shows("x2 Items"));
    EXPECT_FALSE(Offers(kExit) || Offers(kPetOffer));

    OpenPackage();
    Game().Tap({540, 100});
    EXPECT_TRUE(Controller().choosingPosition) << "a tap beside the placeholders";
    TapSpot(1);
    EXPECT_FLOAT_EQ(Controller().myProgressBar->fillSections[0]->fillAmount, 1.0F / 12);
    WaitUntil([] { return Offers(kOpenPackage); });
    EXPECT_FALSE(Shows("Items"));
    Furnish(0);

    WaitUntil([] { return Offers(kOneMore); });
    EXPECT_FALSE(Offers("GetAnotherFurniturePopup.skipRVButton"));
    ExpectAllLabelsFit();
    Click(kOneMore);
    Furnish(1);
    Wait(3);
    EXPECT_FALSE(Offers(kOneMore) || Offers(kOpenPackage));
    EXPECT_TRUE(Offers(kExit) && Offers(kPetOffer));
    EXPECT_EQ(Stored("availableFurniture"), Json(0));

    Restart();
    WaitUntil([] { return Offers(kExit); });
    const auto& pieces = Room().furnitures;
    EXPECT_TRUE(StandsOn(*pieces[0], 1) && StandsOn(*pieces[1], 0) && StandsOn(*pieces[2], 1));
    EXPECT_FALSE(pieces[3]->model->IsActive());
}

TEST_F(Home, FailedVideosGrantNothing) {
    Visit(R"("availableFurniture": 1)");
    Run("ads fail");
    Furnish();
    Click(kOneMore);
    Click(kPetOffer);
    Wait(2);
    EXPECT_FALSE(Offers(kOpenPackage));
    EXPECT_FALSE(PetManager::sharedInstance()->currentPet);
    Click(kExit);
    WaitForScene("MainMenu");
}

TEST_F(Home, AVariantEarnedByAVideoSurvivesQuitting) {
    const auto shownVariant = [] {
        const auto piece = *std::ranges::find_if(Room().furnitures, [](auto each) { return each->hasVariations; });
        const auto& models = piece->variationsModels;
        return std::ranges::find_if(models, [](auto model) { return model->IsActive(); }) - models.begin();
    };
    Visit(R"("furnitureCurrentIndex": 10, "unlockedCustomizanlesInRoom": [true, false, false])");
    Click("Furniture.OnClickOpenVarinatWindow");
    Click("Panel/First");
    Run("ads fail");
    Click("Panel/Third");
    Wait(1);
    EXPECT_EQ(shownVariant(), 0);
    Run("ads ready");
    Click("Panel/Third");
    WaitUntil([] { return !Offers("Panel/Third"); }, "the picker to close");

    Restart();
    Click("Furniture.OnClickOpenVarinatWindow");
    EXPECT_EQ(shownVariant(), 2);
    Run("ads none");
    Click("Panel/First");
    EXPECT_EQ(shownVariant(), 0);
    EXPECT_EQ(Stored("currentCustomizable"), Json(0));
}

TEST_F(Home, StoredPositionsOutOfRangeAreReportedAndTheRoomStillLoads) {
    Visit(R"("furnitureCurrentIndex": 2, "furniturePositions": [-1, 7, 1])");
    EXPECT_EQ(Log().TakeErrors("Furniture Position is out of index"), 2);
    EXPECT_TRUE(StandsOn(*Room().furnitures[2], 1));
}

TEST_F(Home, DebugKeysNeedTheFlagAndAFullRoomShowsNoPackage) {
    const auto pressKeys = [this] {
        for (const Key key : {Key::X, Key::Z, Key::C}) Game().Press(key);
    };
    Visit(R"("furnitureCurrentIndex": 10)");
    pressKeys();
    EXPECT_FALSE(Room().IsFull() || Offers(kOpenPackage));

    options.launch.host.debug = true;
    Restart();
    WaitUntil([] { return Offers(kExit); });
    Wait(1);
    pressKeys();
    EXPECT_TRUE(Room().IsFull());
    EXPECT_EQ(Stored("availableFurniture"), Json(1));
    EXPECT_FALSE(Offers(kOpenPackage));
}

TEST_F(Home, APetWalksRestsAndPlaysAndKeepsItsHeadingOnAWaypoint) {
    options.step = 0.1;
    Visit(R"("petBought": true)");
    EXPECT_FALSE(Offers(kPetOffer));
    PetManager& pets = *PetManager::sharedInstance();
    std::set<PetManager::PetState> states;
    std::set<int> waypoints;
    for (int step = 0; step < 3000; ++step) {
        const Vec3 before = pets.currentPet->Position();
        Game().Step();
        const float most = pets.currentPetState == PetManager::PetState::wander ? pets.wanderSpeed * 0.101F : 0;
        ASSERT_LE(glm::distance(before, pets.currentPet->Position()), most);
        states.insert(pets.currentPetState);
        waypoints.insert(pets.currentTargetWaypoint);
    }
    EXPECT_EQ(states.size(), 3U);
    EXPECT_EQ(waypoints.size(), pets.petWaypoints.size());

    pets.petWaypoints.resize(1);
    pets.currentTargetWaypoint = 0;
    pets.currentPet->SetPosition(pets.petWaypoints[0]->Position());
    pets.currentPet->SetEuler({0, 70, 0});
    pets.SetStateToWander();
    Wait(1);
    EXPECT_NEAR(pets.currentPet->Euler().y, 70, 0.01);
}

}  // namespace
}  // namespace playtest
