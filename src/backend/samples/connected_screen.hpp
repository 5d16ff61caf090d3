#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Label;
}

class CloudSettingsUI;

/// Shows whether the player is logged in, and the two cloud-saved values with the buttons that change them.
class ConnectedScreen : public engine::Component {
public:
    REFLECT(ConnectedScreen, engine::Component)

    void Show();
    void Hide();

    void OnLevelPlus();
    void OnLevelMinus();
    void OnSoftPlus();
    void OnSoftMinus();
    void OnLeaderboardClicked();

private:
    void OnUpdate() override;

    engine::Handle<engine::Label> _levelText;
    engine::Handle<engine::Label> _softText;
    engine::Handle<engine::Label> _loginText;
    engine::Handle<CloudSettingsUI> _settingsUI;
};
