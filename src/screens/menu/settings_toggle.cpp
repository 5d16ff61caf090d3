/*
 * Keeps an on/off state, flips it at each click of its button and shows the object that matches.
 */
#include "screens/menu/settings_toggle.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/controls/button.hpp"

namespace Game {

DESCRIBE(Game::SettingsToggle) {
    FIELDS(button, on, off);
    STATE(_isOn);
}

void SettingsToggle::OnStart() {
    button->clicked.Add({this, &SettingsToggle::Toggle});
    // Draws whatever state is set by now, so `Init` may run before or after this.
    Refresh();
}

void SettingsToggle::Init(bool isOn, engine::Callback toggleCallback) {
    _isOn = isOn;
    _toggleCallback = std::move(toggleCallback);
    Refresh();
}

void SettingsToggle::Toggle() {
    _isOn = !_isOn;
    if (_toggleCallback) _toggleCallback();
    Refresh();
}

void SettingsToggle::Refresh() {
    on->SetActive(_isOn);
    off->SetActive(!_isOn);
}

}  // namespace Game
