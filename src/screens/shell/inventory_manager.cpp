/*
 * Mirrors the stored coin balance in `_coins`, so that a change can be announced with the value
 * before it and the value after.
 */
#include "screens/shell/inventory_manager.hpp"

#include "foundation/save/game_data_meta.hpp"
#include "publisher/shop/shop.hpp"
#include "screens/shell/game_signals.hpp"

namespace Game {

DESCRIBE(Game::InventoryManager) {
    INJECTED(_signalHub, _gameData);
    STATE(_coins);
    IMPLEMENTS(IInitializable);
}

void InventoryManager::Init() {
    _coins = _gameData->GetCoins();
    // The skin shop outlives the scenes, and pays straight from the stored balance.
    Zarnik::Shop::Shop::paymentSucceeded->Add({this, [this](const Zarnik::Shop::Page&) { Refresh(); }});
}

void InventoryManager::AddCoins(int amount) {
    _gameData->AddCoins(amount);
    Refresh();
}

void InventoryManager::AddCoinsWithoutUIChange(int amount) {
    _gameData->AddCoins(amount);
    // Takes the new balance without a signal, so the next dispatch counts these coins in its
    // "before" value.
    _coins = _gameData->GetCoins();
}

void InventoryManager::Refresh() {
    // Stores the new balance and returns the old one in one step: from 100 to 70 it dispatches
    // (100, 70).
    const int previous = std::exchange(_coins, _gameData->GetCoins());
    _signalHub->Get<InventoryChangedSignal>().Dispatch(previous, _coins);
}

}  // namespace Game
