/*
 * Plays the decoration of the home as a player would, from a prepared save record through taps on
 * named controls to what is shown and what is stored. A test visits the home with the members of
 * the record that it needs, opens packages and picks spots, and then compares the screen, the live
 * objects and the stored record. Restarts in the middle separate what was saved from what the
 * running game merely held. Settings such as the preset, the frame step and the debug flag count
 * from a launch, so they are set before the visit or the restart that needs them.
 */
#include "engine/motion/animator.hpp"
#include "engine/ui/image.hpp"
#include "foundation/boot/scene_names.hpp"
#include "foundation/save/progress.hpp"
#include "scenarios/home_scenario.hpp"
#include "screens/gifts/gift_manager.hpp"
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

TEST_F(Home, PackagesAreSpentOneByOneAndOneMoreIsOfferedOnce) {
    Visit(R"("availableFurniture": 2)");
    EXPECT_TRUE(Shows("x2 Items"));
    // Neither the way out nor the pet is offered while a package waits.
    EXPECT_FALSE(Offers(kExit) || Offers(kPetOffer));

    OpenPackage();
    Game().Tap({540, 100});
    EXPECT_TRUE(Controller().choosingPosition) << "a tap beside the placeholders";
    TapSpot(1);
    // One piece placed fills a twelfth of the first section.
    EXPECT_FLOAT_EQ(Controller().myProgressBar->fillSections[0]->fillAmount, 1.0F / 12);
    WaitUntil([] { return Offers(kOpenPackage); });
    // The count was shown for two packages; with one left there is none.
    EXPECT_FALSE(Shows("Items"));
    Furnish(0);

    WaitUntil([] { return Offers(kOneMore); });
    EXPECT_FALSE(Offers("GetAnotherFurniturePopup.skipRVButton"));
    ExpectAllLabelsFit();
    Click(kOneMore);
    Furnish(1);
    // Time for a second offer to turn up, if the video's piece wrongly led to one.
    Wait(3);
    EXPECT_FALSE(Offers(kOneMore) || Offers(kOpenPackage));
    EXPECT_TRUE(Offers(kExit) && Offers(kPetOffer));
    EXPECT_EQ(Stored("availableFurniture"), Json(0));

    Restart();
    WaitUntil([] { return Offers(kExit); });
    // The pieces went to spots 1, 0 and 1 in the order they were unpacked. The fourth was never
    // unpacked, so its model stays hidden.
    const auto& pieces = Room().furnitures;
    EXPECT_TRUE(StandsOn(*pieces[0], 1) && StandsOn(*pieces[1], 0) && StandsOn(*pieces[2], 1));
    EXPECT_FALSE(pieces[3]->model->IsActive());
}

TEST_F(Home, ThePackageOfAWatchedVideoWaitsForTheNextVisitWhenTheGameIsLeftBeforeItIsPlaced) {
    Visit(R"("availableFurniture": 1)");
    Furnish();
    Click(kOneMore);
    // The restart must come after the video has granted its package, or there would be nothing to
    // keep.
    WaitUntil([] { return Offers(kOpenPackage); }, "the video's package");
    Restart();
    Furnish();
    Wait(3);
    EXPECT_TRUE(Room().furnitures[1]->model->IsActive());
    EXPECT_EQ(Stored("availableFurniture"), Json(0));
    EXPECT_FALSE(Offers(kOpenPackage));
}

// The way to a level, which the scripts and the monkey share, opens what waits and places it as a player would.
TEST_F(Home, TheWayToALevelPlacesThePackagedPiecesBeforeItLeaves) {
    Visit(R"("availableFurniture": 2)");
    constexpr int kMostSteps = 20;
    constexpr double kStepSeconds = 2;
    // The controller is gone once the home is left, which ends the loop early. Otherwise it gives
    // up after 20 steps of 2 seconds, and the check below fails instead of the test hanging.
    for (int step = 0; step < kMostSteps && HomeDecorationManager::sharedInstace(); ++step) {
        StepTowardsALevel(Game());
        Wait(kStepSeconds);
    }
    EXPECT_FALSE(HomeDecorationManager::sharedInstace()) << "still at home";
    EXPECT_EQ(Stored("availableFurniture").AsInt(), 0);
}

TEST_F(Home, FailedVideosGrantNothing) {
    Visit(R"("availableFurniture": 1)");
    Run("ads fail");
    Furnish();
    Click(kOneMore);
    Click(kPetOffer);
    // A reward granted by mistake would show within this time.
    Wait(2);
    EXPECT_FALSE(Offers(kOpenPackage));
    EXPECT_FALSE(PetManager::sharedInstance()->currentPet);
    Click(kExit);
    WaitForScene("MainMenu");
}

TEST_F(Home, APlacedPiecesPaintButtonStepsAsideWhileASpotIsPicked) {
    constexpr const char* kPaint = "Furniture.OnClickOpenVarinatWindow";
    // Two of the three packages are placed to bring out the paint button, and the third is for the
    // picking of a spot.
    Visit(R"("availableFurniture": 3)");
    Furnish();
    Furnish();
    WaitUntil([] { return Offers(kPaint); }, "the sofa's paint button");
    OpenPackage();
    EXPECT_FALSE(Offers(kPaint));
    TapSpot(0);
    WaitUntil([] { return Offers(kPaint); }, "the paint button back");
}

TEST_F(Home, AVariantEarnedByAVideoSurvivesQuitting) {
    // The index of the first active model of the first piece that has variations. It equals the
    // number of models if none is active, and the room must have such a piece, as the search
    // result is dereferenced unchecked.
    const auto shownVariant = [] {
        const auto piece = *std::ranges::find_if(Room().furnitures, [](auto each) { return each->hasVariations; });
        const auto& models = piece->variationsModels;
        return std::ranges::find_if(models, [](auto model) { return model->IsActive(); }) - models.begin();
    };
    // Only the first variant is unlocked, so the third has to be earned by a video.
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
    // With no video to be had, a variant that is already unlocked can still be chosen.
    Run("ads none");
    Click("Panel/First");
    EXPECT_EQ(shownVariant(), 0);
    EXPECT_EQ(Stored("currentCustomizable"), Json(0));
}

TEST_F(Home, AClearedRoomLeadsToOneGiftAndOutAndSparePackagesWait) {
    UsePreset("classic");
    // The index is that of the last piece placed, so at 10 a single further piece clears the room.
    Visit(R"("furnitureCurrentIndex": 10, "roomCurrentIndex": 1, "availableFurniture": 3, "petBought": true)");
    Furnish(1);
    // The record moves on to the next room as soon as this one is cleared, before the gift is
    // opened: the room goes from 1 to 2, no piece is placed, and the pet has to be earned again.
    EXPECT_EQ(Stored("roomCurrentIndex"), Json(2));
    EXPECT_EQ(Stored("furnitureCurrentIndex"), Json(-1));
    EXPECT_EQ(Stored("petBought"), Json(false));
    const ProgressBar& bar = *Controller().myProgressBar;
    EXPECT_EQ(bar.milestones.back()->sprite, bar.mileStoneFinished);

    // Waits for the control, then tries the two ways round it, the Escape key and a tap near the
    // screen's edge. The control must still be offered afterwards.
    const auto expectNoWayBack = [this](std::string_view control) {
        WaitUntil([&] { return Offers(control); }, control);
        Wait(1);
        ExpectAllLabelsFit();
        Game().Press(Key::Escape);
        Game().Tap({20, 960});
        Wait(1);
        EXPECT_TRUE(Offers(control));
    };
    expectNoWayBack("RoomClearScreen.OnclickOpenGift");
    EXPECT_FALSE(Offers(kOpenPackage));
    Click("RoomClearScreen.OnclickOpenGift");
    // A second press that arrives after the first must not lead to a second gift; the 100 gold
    // below would show it.
    Find<RoomClearScreen>()->OnclickOpenGift();
    expectNoWayBack("GiftPanal.openButton");
    OpenGiftAndLeave();
    WaitForScene("mainScene");
    EXPECT_EQ(Progress::Gold(), 100);
    // One of the three packages cleared the room, and the other two are kept for the next one.
    EXPECT_EQ(Stored("availableFurniture"), Json(2));
}

TEST_F(Home, TheGiftOfAClearedRoomLeftUnopenedIsOfferedAtTheNextVisitAndOnlyUntilItIsOpened) {
    UsePreset("classic");
    Visit(R"("furnitureCurrentIndex": 10, "roomCurrentIndex": 1, "availableFurniture": 1, "petBought": true)");
    Furnish(1);
    WaitUntil([] { return Offers("RoomClearScreen.OnclickOpenGift"); }, "the cleared room");
    // The game is left with the gift unopened, so the screen after the restart can only come from
    // what was saved.
    Restart();
    Click("RoomClearScreen.OnclickOpenGift");
    OpenGiftAndLeave();
    EXPECT_EQ(Progress::Gold(), 100);
    EXPECT_EQ(Stored("roomCurrentIndex"), Json(2));

    Quit();
    Launch(SceneNames::kHome);
    WaitUntil([] { return Offers(kExit); }, "the next room");
    EXPECT_FALSE(Offers("RoomClearScreen.OnclickOpenGift"));
}

TEST_F(Home, TheGiftAndTheHeadingFollowTheRoomTheLevelAndTheFlow) {
    struct Case {
        const char* preset;
        int home;
        int room;
        int level;
        // Indices into the gift manager's list. Where there are several, any one of them may come
        // up.
        std::set<int> gifts;
        const char* heading;  // the name of its object
    };
    const Case cases[] = {
        {"full", 0, 0, 10, {3}, "Room"},      {"full", 0, 0, 11, {0}, "Room"},
        {"full", 0, 2, 31, {2}, "Room"},      {"full", 0, 3, 1, {0, 1, 2}, "First Home"},
        {"full", 1, 3, 1, {0, 1, 2}, "Home"}, {"classic", 0, 3, 1, {4}, "Home"},
    };
    options.step = 0.05;
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{}: home {}, room {}, level {}", each.preset, each.home, each.room, each.level));
        UsePreset(each.preset);
        Visit(fmt::format(R"("furnitureCurrentIndex": 10, "availableFurniture": 1, "homeCurrentIndex": {},
                             "roomCurrentIndex": {})",
                          each.home, each.room));
        // Set before the piece that clears the room, because the gift depends on the level: in the
        // first two cases only level 10 or 11 decides between gifts 3 and 0.
        Progress::SetLevel(each.level);
        Furnish();
        const bool rentHasBegun = Stored("lastusageTime") != ToJson(DateTime::MinValue());
        // The rent begins with room 3 of home 0 under either preset, and not with the same room of
        // home 1.
        EXPECT_EQ(rentHasBegun, each.home == 0 && each.room == 3);
        Click("RoomClearScreen.OnclickOpenGift");

        const RoomClearScreen& screen = *Find<RoomClearScreen>();
        // Exactly the heading named by the case may be active, so the other two are checked to be
        // hidden.
        for (const auto& heading : {screen.roomClearText, screen.houseClearTextfirst, screen.houseClearText}) {
            EXPECT_EQ(heading->IsActive(), heading->name == each.heading);
        }
        // The gift on the screen is read as JSON through the game's own command, and compared with
        // the candidates in the same form.
        const Json shown = *Run("get GiftPanal").Find("objects")->Items().front().Find("currentGiftData");
        const auto isOnScreen = [&](int gift) { return ToJson(Find<GiftManager>()->giftsData.at(gift)) == shown; };
        EXPECT_TRUE(std::ranges::any_of(each.gifts, isOnScreen));
        // Each case is another player, who does not find this unopened gift waiting.
        Run("pref RoomGiftDue null");
    }
}

TEST_F(Home, StoredPositionsOutOfRangeAreReportedAndTheRoomStillLoads) {
    // Three pieces are placed, at -1, 7 and 1. The first two positions are each reported once, and
    // the third piece still stands on its spot.
    Visit(R"("furnitureCurrentIndex": 2, "furniturePositions": [-1, 7, 1])");
    EXPECT_EQ(Log().TakeErrors("Furniture Position is out of index"), 2);
    EXPECT_TRUE(StandsOn(*Room().furnitures[2], 1));
}

TEST_F(Home, DebugKeysNeedTheFlagAndAFullRoomShowsNoPackage) {
    const auto pressKeys = [this] {
        for (const Key key : {Key::X, Key::Z, Key::C}) Game().Press(key);
    };
    // One piece short of a full room, and without the flag the keys change nothing.
    Visit(R"("furnitureCurrentIndex": 10)");
    pressKeys();
    EXPECT_FALSE(Room().IsFull() || Offers(kOpenPackage));

    options.launch.host.debug = true;
    Restart();
    WaitUntil([] { return Offers(kExit); });
    Wait(1);
    pressKeys();
    EXPECT_TRUE(Room().IsFull());
    // A package is in the record, yet a full room has no place for it, so it is not offered.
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
    // 3000 steps of 0.1 s are five minutes, in which the pet has to enter all three states and
    // head for every waypoint.
    for (int step = 0; step < 3000; ++step) {
        const Vec3 before = pets.currentPet->Position();
        Game().Step();
        // A wandering pet may go as far as its speed allows in one step, with one percent to spare
        // for rounding. In the other states it may not move at all.
        const float most = pets.currentPetState == PetManager::PetState::wander ? pets.wanderSpeed * 0.101F : 0;
        ASSERT_LE(glm::distance(before, pets.currentPet->Position()), most);
        states.insert(pets.currentPetState);
        waypoints.insert(pets.currentTargetWaypoint);
    }
    EXPECT_EQ(states.size(), 3U);
    EXPECT_EQ(waypoints.size(), pets.petWaypoints.size());

    // With the pet standing on its only waypoint, the way there has no length and so no direction.
    // The heading of 70 degrees must survive that.
    pets.petWaypoints.resize(1);
    pets.currentTargetWaypoint = 0;
    pets.currentPet->SetPosition(pets.petWaypoints[0]->Position());
    pets.currentPet->SetEuler({0, 70, 0});
    pets.SetStateToWander();
    Wait(1);
    EXPECT_NEAR(pets.currentPet->Euler().y, 70, 0.01);
}

// The pet's walk keeps the beat of its animation, so its part of the room is drawn anew only on the beats.
TEST_F(Home, APetWalksAndSwingsItsLegsInTheSameFramesAtTheRateOfItsAnimation) {
    options.step = 1.0 / 60;
    Visit(R"("petBought": true)");
    PetManager& pets = *PetManager::sharedInstance();
    // Long enough that the pet does not stop walking while its frames are counted.
    pets.minWanderTime = pets.maxWanderTime = 100;
    pets.SetStateToWander();
    const Handle<Object> leg = pets.currentPet->FindDescendant("Front Left");
    ASSERT_TRUE(leg);
    Wait(0.5);
    int moved = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const Vec3 before = pets.currentPet->Position();
        const Quat swing = leg->LocalRotation();
        Game().Step();
        const bool walked = pets.currentPet->Position() != before;
        // Both change in a frame or neither does: legs that swing on the spot fail, and so does a
        // pet that glides.
        EXPECT_EQ(walked, leg->LocalRotation() != swing) << frame;
        moved += walked ? 1 : 0;
    }
    // Its animator's beats in a second of frames, and no more: it walks on no frame between them.
    const float beats = pets.currentPet->Get<Animator>()->rate;
    ASSERT_GT(beats, 0);
    // The 60 frames make one second, which may start anywhere between two beats, hence the
    // tolerance of one. At a rate of 12, 11 to 13 frames with movement would pass.
    EXPECT_NEAR(moved, beats, 1);
}

}  // namespace
}  // namespace playtest
