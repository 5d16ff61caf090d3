#include "engine/core/random.hpp"
#include "engine/ui/pointer_events.hpp"
#include "foundation/boot/ab_tests_config.hpp"
#include "foundation/events/event_center.hpp"
#include "puzzle/boosters/in_game_boosters_ui_manager.hpp"
#include "puzzle/game/game_controller.hpp"
#include "puzzle/input/input_manager.hpp"
#include "scenarios/puzzle_scenario.hpp"
#include "screens/hud/main_ui.hpp"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace playtest {
namespace {

constexpr const char* kFinish = "UIGameManager.OnClickNextButton";
constexpr const char* kRestart = "UIGameManager.OnClickRestart";
constexpr const char* kReset = "GamePanel/Reset";

/// One player without a plan: a preset, or a mix of the flags drawn from the seed.
struct Player {
    std::string preset;
    std::uint64_t seed;

    friend void PrintTo(const Player& player, std::ostream* out) {
        *out << (player.preset.empty() ? "mixed flags" : player.preset) << ", seed " << player.seed;
    }
};

/// Each flag of the remote configuration at random; the numbers keep their defaults.
std::string FlagsFor(std::uint64_t seed) {
    Random chance;
    chance.Seed(seed);
    Json flags = ToJson(ABTestsConfig{});
    for (JsonMember& flag : flags.Members()) {
        if (flag.value.IsBool()) flag.value = chance.Value() < 0.5F;
    }
    return Json(Json::Object{{"ABTestsConfig", std::move(flags)}}).Dump();
}

class Monkey : public PuzzleScenario, public testing::WithParamInterface<Player> {
protected:
    void SetUp() override {
        const Player& player = GetParam();
        if (player.preset.empty()) {
            Configure(FlagsFor(player.seed));
        } else {
            UsePreset(player.preset);
        }
        options.seed = player.seed;
        Launch();
    }

    static double Seconds() {
        const char* seconds = std::getenv("SNUGLOAD_MONKEY_SECONDS");
        return seconds != nullptr ? std::atof(seconds) : 30;
    }

    /// A level that takes moves, and not behind the end screen of the one before, nor held by the booster bar: one of
    /// its panels or a first-use card takes the pointer from the puzzle.
    static bool IsInGameplay() {
        using enum GameController::GameState;
        const GameController::GameState state = GameController::instance().state();
        const Handle<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance();
        return IsLevelPlayable() && (state == StartView || state == Gameplay) && !(bar && bar->inUse);
    }

    /// And with no popup over its shelf.
    static bool IsInPlay() {
        constexpr Vec2 kShelf(kScreenSize.x / 2, InputManager::kShelfShare * kScreenSize.y);
        return IsInGameplay() && !PointerEvents::ObjectAt(kShelf);
    }

    /// Taps its way to a level that takes moves, as a player who knows the game would.
    void ReachLevel() {
        constexpr int kMostSteps = 40;
        constexpr double kStepSeconds = 3;
        // An ad that the monkey asked for may still be on its way, and may skip the level.
        constexpr double kSettleSeconds = 2;
        Run("ads ready");
        Wait(kSettleSeconds);
        for (int step = 0; step < kMostSteps && !IsInPlay(); ++step) {
            if (IsInGameplay()) {
                Game().Press(Key::Escape);
            } else {
                StepTowardsALevel(Game());
            }
            Game().WaitUntil(&IsInPlay, kStepSeconds);
        }
        WaitUntil(&IsInPlay, "a level that takes moves", kStepSeconds);
    }

    /// Takes out what the monkey left in the truck, each time an item that can be seen, from the top down.
    void EmptyTruck() {
        for (std::vector<Item> loaded;;) {
            loaded.clear();
            std::ranges::copy_if(LevelInPlay().itemDataList, std::back_inserter(loaded),
                                 [](const Item& item) { return item->isCheLi && !item->isStaticItem; });
            if (loaded.empty()) return;
            std::vector<Item> seen;
            std::ranges::copy_if(loaded, std::back_inserter(seen),
                                 [](const Item& item) { return PickPoint(*item).has_value(); });
            const auto top = [](const Item& item) { return CellOf(*item).y; };
            Hand().TakeOut(*std::ranges::max_element(seen.empty() ? loaded : seen, {}, top));
        }
    }

    /// Starts the level in play again, under either HUD.
    void Restart() {
        for (const char* control : {kRestart, kReset}) {
            if (const std::optional<SeenControl> seen = FindControl(control); seen && seen->IsUsable()) {
                Game().Tap(seen->point);
                return;
            }
        }
    }

    /// Puts each crunched item on the first column that has room for it under the roof, from the back.
    void PackCrunched() {
        const SceneData& level = LevelInPlay();
        for (const Item& item : level.itemDataList) {
            if (!item->isCrunched || item->isCheLi || !IsLevelPlayable()) continue;
            for (int z = level.zzzz - 1; z >= 0 && !item->isCheLi; --z) {
                for (int x = 0; x < level.xxxx && !item->isCheLi; ++x) {
                    if (level.sceneBox.HasRoomFor(std::vector{Int3(x, level.yyyy - 1, z)}, level.yyyy)) {
                        Hand().Place(item, x, z);
                    }
                }
            }
        }
    }

    /// Empties the truck and packs it by the known solution. A popup may come up on the way, such as the app rater
    /// at a share of the level, and is closed as a player would.
    void WinLevel() {
        constexpr int kMostTries = 4;
        constexpr double kEndSeconds = 3;
        const auto isOver = [] { return !Find<MainUi>()->IsPlaying(); };
        for (int tries = 1;; ++tries) {
            ReachLevel();
            try {
                EmptyTruck();
                Hand().Solve();
                // A crunched item has no place in the solution. Under the meta flow it still counts for what it was,
                // once it is in, and the level may then be finished by hand.
                PackCrunched();
                if (Game().WaitUntil(isOver, kEndSeconds)) break;
                if (FindControl(kFinish)) {
                    Click(kFinish);
                    break;
                }
                throw std::runtime_error("the solution left the level unfinished");
            } catch (const std::runtime_error&) {
                if (tries == kMostTries) throw;
                // A crunch or a saw may have changed the items so that the solution no longer fits them.
                Restart();
            }
        }
        WaitUntil(isOver, "the level to end");
        const auto state = GameController::instance().state();
        EXPECT_TRUE(state == GameController::GameState::GameplayEnd ||
                    state == GameController::GameState::VictoryScreenView)
            << EnumName(state);
    }
};

// The monkey checks the grid against the truck after each of its moves, and a frame's exception is an error in the log,
// which fails the test.
TEST_P(Monkey, LeavesAGameThatIsWhole) {
    Run(fmt::format("monkey {}", Seconds()));
    EXPECT_EQ(Run("stats").At("exceptions").AsInt(), 0);
    WinLevel();
}

using Solving = PuzzleScenario;

// Twice: the first closes the truck, the second sends it off at once.
TEST_F(Solving, StopsWhenTheLevelEndsAndLeavesUnderTheHand) {
    Play();
    const int items = LevelInPlay().levelInfoJsonData.itemCount;
    constexpr double kWhileTheFirstItemIsCarried = 0.3;
    LevelInPlay().Invoke(
        [] {
            EventCenter::Broadcast(EGameEvent::Scene_Clearance);
            EventCenter::Broadcast(EGameEvent::Scene_Clearance);
        },
        kWhileTheFirstItemIsCarried);
    EXPECT_LT(Hand().Solve(), items);
}

// Each seed plays both presets and its own mix of flags. A few short ones by default; for a long run, set
// SNUGLOAD_MONKEY_FIRST_SEED, SNUGLOAD_MONKEY_SEEDS and SNUGLOAD_MONKEY_SECONDS.
std::vector<Player> Players() {
    std::vector<Player> players;
    std::uint64_t first = 1;
    if (const char* seed = std::getenv("SNUGLOAD_MONKEY_FIRST_SEED")) first = std::strtoull(seed, nullptr, 10);
    const char* count = std::getenv("SNUGLOAD_MONKEY_SEEDS");
    const std::uint64_t seeds = count != nullptr ? std::strtoull(count, nullptr, 10) : 3;
    for (std::uint64_t seed = first; seed < first + seeds; ++seed) {
        for (const char* preset : {"classic", "full", ""}) players.push_back({preset, seed});
    }
    return players;
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::ValuesIn(Players()), [](const auto& player) {
    return fmt::format("{}_{}", player.param.preset.empty() ? "mixed" : player.param.preset, player.param.seed);
});

}  // namespace
}  // namespace playtest
