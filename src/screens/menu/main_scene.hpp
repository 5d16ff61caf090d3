#pragma once

#include "engine/scene/component.hpp"
#include "frameworks/signals/signal_hub.hpp"

class GameLocService;

namespace Ostrel::InjectionFramework {
class DiContainer;
}
namespace Ostrel::UIFramework {
class UIFrame;
}

namespace Game {

/// Brings the menu up, each time its scene is loaded: the header, the nav bar on the home page, the effects panel.
class MainScene : public engine::Component {
public:
    REFLECT(MainScene, engine::Component)

    /// The backend's sign-in is ready.
    void TavrinFinishInit();

private:
    void OnStart() override;
    void BrelkitFinishInit();
    void CheckServices();

    engine::Handle<Ostrel::SignalHub::SignalHub> _signalHub;
    engine::Handle<Ostrel::UIFramework::UIFrame> _uiFrame;
    engine::Handle<Ostrel::InjectionFramework::DiContainer> _diContainer;
    engine::Handle<GameLocService> _gameLocService;
    bool _brelkitInitialized = false;
    bool _tavrinInitialized = false;
};

}  // namespace Game
