#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Label;
}

/// The page that shows the prize for a place on the podium. It only shows it: nothing is granted.
class LB_Gift : public engine::Component {
public:
    REFLECT(LB_Gift, engine::Component)

    /// Without coins their whole line is hidden.
    void UpdateText(int coinCount, int boomCount, int rocketCount);

    engine::Handle<engine::Label> coins;
    /// The counts of two further prizes.
    engine::Handle<engine::Label> boom;
    engine::Handle<engine::Label> rocket;
};
