#pragma once

#include "engine/platform/haptics.hpp"
#include "engine/scene/component.hpp"

/// The meta-game's haptics, behind the run's switch. The first copy lives across scene loads; from its first frame
/// on, every preset is played as the light impact.
class HapticManager : public engine::Component {
public:
    REFLECT(HapticManager, engine::Component)

    static engine::Handle<HapticManager> sharedInstance();
    static bool hapticsOn();
    static void ToggleHaptics(bool on);

    static void PlayLightHaptic() { PlaySpecificHaptic(engine::HapticPreset::LightImpact); }
    static void PlayMeduimHaptic() { PlaySpecificHaptic(engine::HapticPreset::MediumImpact); }
    static void PlayHeavyHaptic() { PlaySpecificHaptic(engine::HapticPreset::HeavyImpact); }
    static void PlaySpecificHaptic(engine::HapticPreset preset);

private:
    void OnWake() override;
    void OnStart() override;

    bool lightHapticsOnly = false;
};
