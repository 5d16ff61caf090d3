#pragma once

#include "engine/core/reflect.hpp"

namespace engine {

/// How a movement spends its time. "In" starts gently, "Out" ends gently. Back overshoots by a tenth.
/// The flash family makes one sweep, even or quadratic; loops turn it into a flicker.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    Step,  ///< stays at the start, and jumps at the very end
};
// clang-format on
ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic, OutElastic,
           InOutElastic, InBounce, OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash, Step)

/// The progress at a share of the time: exactly 0 up to the start, exactly 1 from the end on.
float Evaluate(Ease ease, float time);

}  // namespace engine
