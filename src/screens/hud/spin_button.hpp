#pragma once

#include "engine/scene/component.hpp"

/// The rotate button, which turns the first item on the shelf. It hides itself unless `RotateButton` is on.
class SpinButton : public engine::Component {
public:
    REFLECT(SpinButton, engine::Component)

    void OnButtonClick();

private:
    void OnStart() override;
};
