/*
 * Plays presets behind a switch that is kept in a run-wide `HapticState`, outside the component,
 * so that the static calls work even before a copy has woken. The component adds only the
 * light-only rule and its start-up work.
 */
#include "foundation/sound/haptic_manager.hpp"

#include "engine/platform/stores.hpp"
#include "engine/scene/object.hpp"

using namespace engine;

namespace {

struct HapticState {
    Handle<HapticManager> sharedInstance;
    bool hapticsOn = true;
};

constexpr int kFirstVipOdds = 10;

}  // namespace

DESCRIBE(HapticManager) { STATE(lightHapticsOnly); }

Handle<HapticManager> HapticManager::sharedInstance() { return Service<HapticState>().sharedInstance; }

bool HapticManager::hapticsOn() { return Service<HapticState>().hapticsOn; }

void HapticManager::ToggleHaptics(bool on) { Service<HapticState>().hapticsOn = on; }

void HapticManager::PlaySpecificHaptic(HapticPreset preset) {
    if (!hapticsOn()) return;
    // With no shared copy, or before its `OnStart`, the preset is played as asked; afterwards
    // `HeavyImpact`, for example, comes out as `LightImpact`.
    const bool lightOnly = sharedInstance() && sharedInstance()->lightHapticsOnly;
    PlayHaptic(lightOnly ? HapticPreset::LightImpact : preset);
}

void HapticManager::OnWake() {
    GetObject().KeepAcrossScenes();
    if (sharedInstance()) {
        SetEnabled(false);
        Destroy();
    } else {
        Service<HapticState>().sharedInstance = this;
    }
}

void HapticManager::OnStart() {
    lightHapticsOnly = true;
    // Being the one component that starts once a run, it also resets the odds of a VIP customer.
    Service<Preferences>().SetInt("CURRENT_ODD_VIP", kFirstVipOdds);
}
