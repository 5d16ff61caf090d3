/*
 * Sells upgrades for coins, with the price and the tap reward both computed from the number of
 * upgrades held.
 */
#include "screens/leftovers/upgrade_manager.hpp"

#include "screens/shell/game_signals.hpp"

#include <cmath>

namespace Game {
namespace {

struct PowerCurve {
    // The cast drops the fraction: at level 2 the cost is 40 * 2^1.5 = 113.1, so 113, and the
    // reward 21.
    int At(int level) const { return static_cast<int>(factor * std::pow(static_cast<float>(level), exponent)); }

    float factor;
    float exponent;
};

constexpr PowerCurve kCost{40, 1.5F};
constexpr PowerCurve kTapReward{10, 1.1F};

}  // namespace

DESCRIBE(Game::UpgradeManager) {
    INJECTED(_signalHub, _inventoryManager);
    STATE(_upgradeAmount);
    IMPLEMENTS(IInitializable);
}

int UpgradeManager::GetUpgradeCost() const { return kCost.At(_upgradeAmount); }

int UpgradeManager::GetTapReward() const { return kTapReward.At(_upgradeAmount); }

bool UpgradeManager::Upgrade() {
    if (_inventoryManager->GetCoins() < GetUpgradeCost()) return false;
    // Charged before the increment, since the price follows the level.
    _inventoryManager->AddCoins(-GetUpgradeCost());
    ++_upgradeAmount;
    _signalHub->Get<UpgradedSignal>().Dispatch(_upgradeAmount - 1, _upgradeAmount);
    return true;
}

}  // namespace Game
