#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// While it is enabled, draws one line round all the models on and under its object.
class Outline : public Component {
public:
    REFLECT(Outline, Component)

    Color color;
    float width = 8;  // in screen units, at any distance
    // Drawn over whatever stands nearer, so that the line still shows where its models are hidden.
    bool overAll = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
