/*
 * Plays a round twice, once to a win and once to a loss, in a small scene whose files the fixture
 * provides as text. The constructor registers them before the launch, because `Launch` is what
 * hands provided assets to the game's asset folder. Each pass sends the start signal through the
 * hub, taps a button of the round and compares the results that the listener has gathered with
 * those expected so far.
 */
#include "frameworks/signals/signal_hub.hpp"
#include "scenarios/scenario.hpp"
#include "screens/leftovers/round_flow.hpp"
#include "screens/shell/game_signals.hpp"

using namespace engine;
using namespace Game_::Scripts;

namespace playtest {
namespace {

/// The base template's round, in a scene of its own: no live scene holds it.
class Round : public Scenario {
protected:
    Round() {
        Provide("Assets/Scenes/Rounds.scene.json", R"({"children": [
            {"name": "Installer", "GameInstaller": {"UISettings": "Assets/Screens/Rounds.ui.json"}},
            {"name": "Game", "GameManager": {"_roundManager": "Assets/Screens/Leftovers/Round.template.json"}}]})");
        Provide("Assets/Screens/Rounds.ui.json", R"({"layers": [{"Name": "Round", "Screens": [
            {"Template": "Assets/Screens/Leftovers/PreRoundDialog.template.json", "LoadOnDemand": true},
            {"Template": "Assets/Screens/Leftovers/InGameHUD.template.json", "LoadOnDemand": true},
            {"Template": "Assets/Screens/Leftovers/PostRoundDialog.template.json", "LoadOnDemand": true}]}]})");
    }

    // Needs a launched game: `at(0)` throws when no hub is live, and the cast to a reference
    // throws if the instance is of another type.
    static Ostrel::SignalHub::SignalHub& Hub() {
        return dynamic_cast<Ostrel::SignalHub::SignalHub&>(*LiveInstances(Ostrel::SignalHub::SignalHub::Type()).at(0));
    }
};

TEST_F(Round, AStartedRoundIsWonOrLostByItsButtonsAndEndsWithItsResult) {
    Launch("Rounds");
    Wait(1);
    std::vector<bool> ends;
    Hub().Get<Game::RoundEnd>().AddListener(&*Find<GameManager>(), [&ends](bool result) { ends.push_back(result); });
    std::vector<bool> expected;
    for (const auto& [button, won, text] :
         {std::tuple("InGameHUD/Win", true, "You win!"), {"InGameHUD/Lose", false, "You lose!"}}) {
        Hub().Get<Game::RoundStart>().Dispatch();
        Wait(0.5);
        EXPECT_TRUE(Find<PreRoundDialog>());
        Wait(1);
        EXPECT_TRUE(Service<World>().FindFirst<RoundManager>());
        Click(button);
        Wait(0.5);
        EXPECT_FALSE(Find<PostRoundDialog>());
        WaitForText(text);
        Click("PostRoundDialog/Card/Ok");
        Wait(0.5);
        expected.push_back(won);
        // Compares the full history, so a result that is missing, repeated or out of order fails:
        // after the second pass both lists must read true, false.
        EXPECT_EQ(ends, expected);
        EXPECT_FALSE(Service<World>().FindFirst<RoundManager>());
    }
}

}  // namespace
}  // namespace playtest
