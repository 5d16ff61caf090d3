#pragma once

#include "engine/scene/component.hpp"

/// The character with the saw, who offers a split. Its object is tagged "Clickable".
class ClickableSplit : public engine::Component {
public:
    REFLECT(ClickableSplit, engine::Component)

    void OnClick() {}
};
