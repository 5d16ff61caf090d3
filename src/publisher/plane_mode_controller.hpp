#pragma once

#include "engine/scene/component.hpp"
#include "publisher/local/overlays.hpp"

namespace Zarnik::Distribution {

/// A remote record.
struct PlaneModeConfig {
    /// Off, the guard never blocks.
    bool enabled = false;
    /// A player who had finished fewer games than this when the run began may play offline.
    int freeGames = 0;
    RECORD(PlaneModeConfig, enabled, freeGames)
};

/// The offline guard: it holds up play behind a popup for as long as there is no connection. The entry points also
/// work without one.
class PlaneModeController : public engine::Component {
public:
    REFLECT(PlaneModeController, engine::Component)

    /// Runs `onStart` and gives true, or shows the popup and gives false.
    static bool TryStartGame(const engine::Callback& onStart = {});
    /// The pair takes the place of the one before. A disconnection is always followed by its reconnection.
    static void RegisterToInGameDisconnection(engine::Callback onDisconnected, engine::Callback onReconnected);

private:
    void OnWake() override;
    void OnUpdate() override;
    bool Blocks() const;

    static inline engine::RunLocal<engine::Handle<PlaneModeController>> _instance;

    PlaneModeConfig _config;
    engine::Callback _onDisconnected;
    engine::Callback _onReconnected;
    Brelkit::Local::Overlay _popup{"Assets/Publisher/Offline.template.json"};
    bool _interrupted = false;
};

}  // namespace Zarnik::Distribution
