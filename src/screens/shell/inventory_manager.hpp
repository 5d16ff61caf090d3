#pragma once

#include "frameworks/injection/lifecycle.hpp"
#include "frameworks/signals/signal_hub.hpp"

class GameDataMeta;

namespace Game {

/// The coin balance as the screens see it. Each scene binds its own, which starts from the stored balance.
class InventoryManager : public engine::Reflected, public Ostrel::InjectionFramework::IInitializable {
public:
    REFLECT(InventoryManager, engine::Reflected)

    void Init() override;

    /// The balance as of the last change that went through this service.
    int GetCoins() const { return _coins; }
    /// A negative amount spends; the caller checks the balance. Dispatches `InventoryChangedSignal`.
    void AddCoins(int amount);
    /// For a caller that flies the coins into the header and steps its counter itself.
    void AddCoinsWithoutUIChange(int amount);
    /// Catches up, and has the header catch up, with a change of the balance that went past this service.
    void Refresh();

private:
    engine::Handle<Ostrel::SignalHub::SignalHub> _signalHub;
    engine::Handle<GameDataMeta> _gameData;
    int _coins = 0;
};

}  // namespace Game
