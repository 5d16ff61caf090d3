#include "playtest/commands.hpp"

#include "engine/core/clock.hpp"
#include "playtest/level_player.hpp"
#include "playtest/screen_reader.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "puzzle/level/scene_data.hpp"

#include <fmt/core.h>

#include <array>

using namespace engine;

namespace playtest {
namespace {

constexpr float kControlShare = 0.45F;
constexpr float kItemShare = 0.8F;

// A player without a plan. It learns of the level and sets the ads through the commands of those names, as a script
// would; where one has no answer, as `level` has none in a menu, it does without.
class Monkey {
public:
    explicit Monkey(Driver& driver) : _driver(driver), _chance(driver.Chance()) {}

    void Act() {
        struct Move {
            int weight;
            void (Monkey::*make)();
        };
        static constexpr Move kMoves[] = {
            {41, &Monkey::Tap},  {30, &Monkey::Drag},     {10, &Monkey::DoubleTap}, {5, &Monkey::Escape},
            {4, &Monkey::Pause}, {4, &Monkey::ChangeAds}, {4, &Monkey::Pack},       {2, &Monkey::Onwards},
        };
        int roll = _chance.Range(0, 100);
        const Move* move = kMoves;
        while ((roll -= move->weight) >= 0) ++move;
        (this->*move->make)();
        _driver.Wait(Moment());
        if (const auto level = GameplayController::instance().sceneData) level->CheckInvariants();
    }

private:
    void Tap() { _driver.Tap(Target()); }

    void DoubleTap() {
        const Vec2 point = Target();
        _driver.Tap(point);
        _driver.Tap(point);
    }

    void Drag() {
        const Vec2 from = ItemOrAnywhere();
        const Vec2 to = Anywhere();
        _driver.Drag(from, to, Moment());
    }

    void Escape() { _driver.Press(Key::Escape); }

    // Now and then as a player who knows the way, so that the levels and what follows them are played as well as the
    // menus.
    void Onwards() { StepTowardsALevel(_driver); }

    // Some items by the level's solution, so that levels are won too. Where the monkey's own items stand in the way the
    // hand gives up, which is no fault of the game.
    void Pack() {
        constexpr int kMostItems = 40;
        if (!IsLevelPlayable()) return;
        try {
            LevelPlayer(_driver).Solve(_chance.Range(1, kMostItems));
        } catch (const std::runtime_error&) {
        }
    }

    void Pause() {
        _driver.GetHost().SetPaused(true);
        _driver.Step();
        _driver.GetHost().SetPaused(false);
    }

    void ChangeAds() {
        static constexpr std::array kOutcomes{"ready", "ready", "none", "fail"};
        RunCommand(_driver, fmt::format("ads {}", _chance.Pick(kOutcomes)));
    }

    // Mostly short, since races hide in quick successions, and now and then long enough for a screen to settle.
    double Moment() {
        const double share = _chance.Value();
        return _driver.StepSeconds() + share * share * share;
    }

    Vec2 Anywhere() {
        const float x = _chance.Range(0.0F, kScreenSize.x);
        return {x, _chance.Range(0.0F, kScreenSize.y)};
    }

    Vec2 Target() {
        std::vector<SeenControl> controls = ReadScreen().controls;
        std::erase_if(controls, [](const SeenControl& control) { return control.covered; });
        return !controls.empty() && _chance.Value() < kControlShare ? _chance.Pick(controls).point : ItemOrAnywhere();
    }

    Vec2 ItemOrAnywhere() {
        const std::vector<Vec2> items = ShelfItems();
        return !items.empty() && _chance.Value() < kItemShare ? _chance.Pick(items) : Anywhere();
    }

    std::vector<Vec2> ShelfItems() {
        const Json level = RunCommand(_driver, "level");
        std::vector<Vec2> points;
        if (const Json* items = level.Find("items")) {
            for (const Json& item : items->Items()) {
                if (item.At("inTruck").AsBool() || item.At("x").IsNull()) continue;
                points.emplace_back(item.At("x").AsFloat(), item.At("y").AsFloat());
            }
        }
        return points;
    }

    Driver& _driver;
    Random& _chance;
};

void Play(Driver& driver, Arguments& arguments, Json&) {
    const auto& clock = Service<Clock>();
    const double end = clock.RealTime() + arguments.Seconds();
    Monkey monkey(driver);
    while (!clock.HasReached(end, TimeKind::Real)) monkey.Act();
}

// What the monkey does when it heads for a level, once, so that a script can walk a player from job to job.
void Onwards(Driver& driver, Arguments&, Json&) { StepTowardsALevel(driver); }

constexpr Command kCommands[] = {
    {"monkey", "S", "S seconds of seeded taps, drags, Escape presses, pauses, ad outcomes and packing", Play},
    {"onwards", "", "one tap towards the next level, or Escape where nothing leads there", Onwards},
};

}  // namespace

std::span<const Command> MonkeyCommands() { return kCommands; }

}  // namespace playtest
