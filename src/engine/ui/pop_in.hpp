#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// Springs its object up to size each time that it appears, on real time.
class PopIn : public Component {
public:
    REFLECT(PopIn, Component)

    /// The part of its size that it starts from.
    float from = 0.6F;
    float seconds = 0.3F;
    float delay = 0;

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    Vec3 _restingScale{1};
};

}  // namespace engine
