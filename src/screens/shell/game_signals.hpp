#pragma once

#include "frameworks/signals/signal.hpp"

namespace Game {

/// The menu's start-up, from 0 to 1.
struct LoadingSceneProgressSignal : Ostrel::SignalHub::ASignal<float> {};
struct MainSceneLoadingCompleteSignal : Ostrel::SignalHub::ASignal<> {};
/// The coin balance before and after.
struct InventoryChangedSignal : Ostrel::SignalHub::ASignal<int, int> {};
/// The upgrade level before and after.
struct UpgradedSignal : Ostrel::SignalHub::ASignal<int, int> {};
struct RoundStart : Ostrel::SignalHub::ASignal<> {};
/// Whether the round was won.
struct RoundEnd : Ostrel::SignalHub::ASignal<bool> {};
struct GameOver : Ostrel::SignalHub::ASignal<bool> {};
/// The publisher SDK is ready; the backend is; both are.
struct BrelkitReady : Ostrel::SignalHub::ASignal<> {};
struct TavrinReady : Ostrel::SignalHub::ASignal<> {};
struct AllServicesReady : Ostrel::SignalHub::ASignal<> {};

}  // namespace Game
