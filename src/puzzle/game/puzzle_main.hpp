#pragma once

#include "engine/scene/component.hpp"

namespace Game {
class SettingsManager;
}

/// The entry of the puzzle scene: it brings the scene's services up, and drives `Tick`.
class Main : public engine::Component {
public:
    REFLECT(Main, engine::Component)

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Handle<Game::SettingsManager> _settingsManager;
};
