#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Button;
}

namespace Game {

/// An on/off switch made of a button and an object for each state.
class SettingsToggle : public engine::Component {
public:
    REFLECT(SettingsToggle, engine::Component)

    /// The callback runs at each flip, when `IsOn` already gives the new state.
    void Init(bool isOn, engine::Callback toggleCallback);
    void Toggle();
    void Refresh();
    bool IsOn() const { return _isOn; }

private:
    void OnStart() override;

    engine::Handle<engine::Button> button;
    engine::Handle<engine::Object> on;
    engine::Handle<engine::Object> off;
    bool _isOn = false;
    engine::Callback _toggleCallback;
};

}  // namespace Game
