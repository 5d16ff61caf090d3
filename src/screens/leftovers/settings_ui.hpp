#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {
class Image;
}

/// The settings panel from before `SettingsManager`, in no live scene. It keeps its switches in the preferences that
/// the legacy splash seeds, and sets the mixer itself.
class SettingsUI : public engine::Component {
public:
    REFLECT(SettingsUI, engine::Component)

    void effectChange();
    void musicChange();
    /// Drives no haptics.
    void VibChange();
    /// The platform's leaderboard.
    void showGC();
    void ShowGDRB() {}

private:
    void OnStart() override { Refresh(); }
    /// Gives the new state.
    bool Flip(const char* key);
    void Refresh();

    /// The first of each pair is for on, the second for off.
    engine::Sprite myFirstImageEff, mySecondImageEff;
    engine::Sprite myFirstImageVib, mySecondImageVib;
    engine::Sprite myFirstImageMusic, mySecondImageMusic;
    engine::Handle<engine::Image> soundToggle;
    engine::Handle<engine::Image> hapticToggle;
    engine::Handle<engine::Image> musicToggle;
};
