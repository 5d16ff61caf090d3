/*
 * Holds play back while the remote record turns the guard on, the device is offline and the free
 * games are used up. `TryStartGame` tests this before a game and `OnUpdate` during one, with
 * `_interrupted` pairing the two callbacks.
 */
#include "publisher/plane_mode_controller.hpp"

#include "engine/platform/device.hpp"
#include "publisher/analytics_storage_helper.hpp"
#include "publisher/brelkit.hpp"
#include "publisher/local/analytics.hpp"

using namespace engine;

DESCRIBE(Zarnik::Distribution::PlaneModeController) { STATE(_config, _interrupted); }

namespace Zarnik::Distribution {
bool PlaneModeController::TryStartGame(const Callback& onStart) {
    if (const auto guard = *_instance; guard && guard->Blocks()) {
        guard->_popup.Show();
        return false;
    }
    onStart();
    return true;
}

void PlaneModeController::RegisterToInGameDisconnection(Callback onDisconnected, Callback onReconnected) {
    if (const auto guard = *_instance) {
        guard->_onDisconnected = std::move(onDisconnected);
        guard->_onReconnected = std::move(onReconnected);
    }
}

void PlaneModeController::OnWake() {
    *_instance = this;
    _config = Brelkit::GetItemOrDefault<PlaneModeConfig>();
}

void PlaneModeController::OnUpdate() {
    if (!Blocks()) {
        _popup.Hide();
        // The flag is cleared before the callback runs, so one interruption gives one
        // reconnection.
        if (std::exchange(_interrupted, false)) _onReconnected();
    } else if (!_interrupted && Service<Brelkit::Local::Analytics>().IsGameRunning()) {
        _interrupted = true;
        _popup.Show();
        _onDisconnected();
    }
}

bool PlaneModeController::Blocks() const {
    // With `freeGames` at 3, counts of 0 to 2 may play offline and 3 blocks; at 0 being offline is
    // enough.
    return _config.enabled && !Service<Device>().IsOnline() &&
           AdditionalAnalyticsStorageHelper::GetGameCount111() >= _config.freeGames;
}

}  // namespace Zarnik::Distribution
