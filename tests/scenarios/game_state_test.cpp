/*
 * Takes the game controller through its states on levels 1 and 2 and counts the analytics and ad
 * events that each change sends. SetState returns true even for a repeated or a refused change, so
 * the checks rest on the state and the events. Events are taken out between the steps, which keeps
 * those of one step out of the next count.
 */
#include "puzzle/game/game_controller.hpp"
#include "scenarios/puzzle_scenario.hpp"

#include <gmock/gmock.h>

using namespace engine;
using testing::HasSubstr;

namespace playtest {
namespace {

using GameState = PuzzleScenario;
using State = GameController::GameState;

TEST_F(GameState, EachChangeIsReportedOnceAndOnlyAFreshStartIsGuarded) {
    // The interstitial after a game waits for level 2.
    for (const int level : {1, 2}) {
        SCOPED_TRACE(level);
        Play(level, R"("AdAfterEndGameUIEnabled": true, "MinLevelBeforeFirstFSAd": 2)");
        GameController& game = GameController::instance();
        Game().TakeEvents();
        EXPECT_TRUE(game.SetState(State::StartView));
        // The call returns true, yet the state stays at StartView.
        EXPECT_TRUE(game.SetState(State::Initialization));
        EXPECT_EQ(game.state(), State::StartView);

        // Turning an item is what starts play, and it is also the single rotation reported at the
        // end.
        Hand().Turn(ItemAt(0));
        EXPECT_EQ(game.state(), State::Gameplay);
        EXPECT_TRUE(game.SetState(State::Gameplay));
        const Json::Array started = TakeEvents("analytics", "game_started");
        ASSERT_EQ(started.size(), 1U);
        EXPECT_THAT(started[0].Dump(), HasSubstr(fmt::format(R"("level":"{}")", level)));

        const float startTime = game.levelStartTime;
        Wait(1);
        EXPECT_TRUE(game.SetState(State::GameplayEnd));
        // The repeated call must not add a second game_finished.
        EXPECT_TRUE(game.SetState(State::GameplayEnd));
        const Json::Array events = Game().TakeEvents();
        const Json::Array finished = EventsOf(events, "analytics", "game_finished");
        ASSERT_EQ(finished.size(), 1U);
        // Nothing was dropped, so no reason was given.
        EXPECT_THAT(finished[0].Dump(), HasSubstr(R"("gameEndReason":"Unknown")"));
        EXPECT_THAT(finished[0].Dump(), HasSubstr(R"("NbItemRotations":"1")"));
        // Level 1 is below the configured minimum of 2 and shows no ad; level 2 reaches it and
        // shows one.
        EXPECT_EQ(EventsOf(events, "ad", "AdAfterEndGameUI").size(), level >= 2 ? 1U : 0U);

        // Back into play from the end of a game is no fresh start.
        EXPECT_TRUE(game.SetState(State::Gameplay));
        // The start time is kept, although game_started is reported again.
        EXPECT_EQ(game.levelStartTime, startTime);
        EXPECT_EQ(TakeEvents("analytics", "game_started").size(), 1U);
    }
}

}  // namespace
}  // namespace playtest
