#pragma once

#include "engine/scene/component.hpp"

namespace Ostrel::UIFramework {
class UIFrame;
}

/// Opens the settings from inside a level.
class SettingButton : public engine::Component {
public:
    REFLECT(SettingButton, engine::Component)

    void OnClick();

private:
    engine::Handle<Ostrel::UIFramework::UIFrame> _uiFrame;
};
