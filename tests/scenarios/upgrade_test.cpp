/*
 * Plays the upgrade through a full launch: gold goes in by a save command, the manager is called
 * directly, and the balance, the signal and the level are checked afterwards. Open must come
 * first, since Only looks among the objects that live in the running game.
 */
#include "foundation/save/progress.hpp"
#include "frameworks/signals/signal_hub.hpp"
#include "scenarios/scenario.hpp"
#include "screens/leftovers/upgrade_manager.hpp"
#include "screens/shell/game_signals.hpp"

using namespace engine;

namespace playtest {
namespace {

/// The base template's upgrade, which the menu binds and nothing calls.
class Upgrade : public Scenario {
protected:
    void Open(int gold) {
        Configure(R"({"ABTestsConfig": {"GameMeta": true, "ClientFeature": false}})");
        Launch();
        Run(fmt::format("save Gold {}", gold));
        WaitForScene("MainMenu");
        Wait(1);
    }

    // The cast is to a reference, so a wrong type throws instead of giving null.
    template <class T>
    static T& Only() {
        return dynamic_cast<T&>(*LiveInstances(T::Type()).at(0));
    }
};

TEST_F(Upgrade, EachLevelCostsMoreAndAShortBalanceChangesNothing) {
    struct Case {
        int gold;
        int upgrades;
        int left;
    };
    // 40, 113 and 207 for the first three.
    for (const Case& given : {Case{360, 3, 0}, Case{359, 2, 206}}) {
        SCOPED_TRACE(given.gold);
        Open(given.gold);
        auto& upgrades = Only<Game::UpgradeManager>();
        std::vector<std::pair<int, int>> steps;
        // The listener writes to steps by reference, so steps must outlive every upgrade of this
        // pass.
        Only<Ostrel::SignalHub::SignalHub>().Get<Game::UpgradedSignal>().AddListener(
            &upgrades, [&steps](int from, int to) { steps.emplace_back(from, to); });
        int done = 0;
        while (upgrades.Upgrade()) ++done;
        EXPECT_EQ(done, given.upgrades);
        EXPECT_EQ(Progress::Gold(), given.left);
        EXPECT_EQ(steps.size(), static_cast<std::size_t>(given.upgrades));
        // The level starts at 1: with 360 gold the third upgrade reports 3 to 4, with 359 the
        // second reports 2 to 3.
        if (!steps.empty()) EXPECT_EQ(steps.back(), std::pair(given.upgrades, given.upgrades + 1));
        EXPECT_EQ(upgrades.GetUpgradeAmount(), given.upgrades + 1);
        Quit();
    }
}

TEST_F(Upgrade, TheTapRewardGrowsWithTheLevel) {
    Open(10000);
    auto& upgrades = Only<Game::UpgradeManager>();
    std::vector<int> rewards;
    // The reward is read before the upgrade, so 10 belongs to level 1.
    for (int level = 1; level <= 5; ++level) {
        rewards.push_back(upgrades.GetTapReward());
        upgrades.Upgrade();
    }
    EXPECT_EQ(rewards, (std::vector{10, 21, 33, 45, 58}));
}

}  // namespace
}  // namespace playtest
