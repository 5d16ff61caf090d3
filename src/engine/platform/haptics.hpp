#pragma once

#include "engine/core/reflect.hpp"

namespace engine {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};
ENUM_NAMES(HapticPreset, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact,
           SoftImpact)

/// A desktop has nothing to shake: the preset is logged at debug level and reported as `Activity`.
void PlayHaptic(HapticPreset preset);

}  // namespace engine
