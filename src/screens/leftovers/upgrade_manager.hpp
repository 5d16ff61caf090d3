#pragma once

#include "screens/shell/inventory_manager.hpp"

namespace Game {

/// An upgrade bought with coins. Its level is not saved, and starts at 1 with each menu.
class UpgradeManager : public engine::Reflected, public Ostrel::InjectionFramework::IInitializable {
public:
    REFLECT(UpgradeManager, engine::Reflected)

    void Init() override { _upgradeAmount = 1; }

    /// False, with nothing changed, when the balance is short.
    bool Upgrade();
    int GetUpgradeAmount() const { return _upgradeAmount; }
    int GetUpgradeCost() const;
    int GetTapReward() const;

private:
    engine::Handle<Ostrel::SignalHub::SignalHub> _signalHub;
    engine::Handle<InventoryManager> _inventoryManager;
    int _upgradeAmount = 0;
};

}  // namespace Game
