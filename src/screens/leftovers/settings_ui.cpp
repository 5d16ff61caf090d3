/*
 * Switches effects, music and vibration through stored preferences, which are the one record of
 * their state: the images are redrawn from them after each flip. Effects and music also set their
 * sound group's level.
 */
#include "screens/leftovers/settings_ui.hpp"

#include "engine/audio/audio.hpp"
#include "engine/platform/game_services.hpp"
#include "engine/platform/stores.hpp"
#include "engine/ui/image.hpp"

using namespace engine;

namespace {

// Despite their names, these hold 1 while the thing is on.
constexpr const char* kEffectsKey = "effectsMuted";
constexpr const char* kMusicKey = "musicMuted";
constexpr const char* kVibrationKey = "vibMuted";

bool IsOn(const char* key) { return Service<Preferences>().GetInt(key) != 0; }

// Zero decibels is unchanged volume, not silence.
void SetAudible(SoundGroup group, bool on) { Service<Audio>().SetDecibels(group, on ? 0 : kMutedDecibels); }

}  // namespace

DESCRIBE(SettingsUI) {
    FIELDS(myFirstImageEff, mySecondImageEff, myFirstImageVib, mySecondImageVib, myFirstImageMusic, mySecondImageMusic,
           soundToggle, hapticToggle, musicToggle);
    OPERATIONS(effectChange, musicChange, VibChange, showGC, ShowGDRB);
}

void SettingsUI::effectChange() { SetAudible(SoundGroup::volEff, Flip(kEffectsKey)); }

void SettingsUI::musicChange() { SetAudible(SoundGroup::volMusic, Flip(kMusicKey)); }

void SettingsUI::VibChange() { Flip(kVibrationKey); }

void SettingsUI::showGC() { Service<GameService>().ShowLeaderboard(); }

// The preference is written before Refresh, which reads it back. From a stored 1, `on` becomes
// false, 0 is stored, the off image shows, and the caller gets false to mute with.
bool SettingsUI::Flip(const char* key) {
    const bool on = !IsOn(key);
    Service<Preferences>().SetInt(key, on ? 1 : 0);
    Refresh();
    return on;
}

void SettingsUI::Refresh() {
    soundToggle->sprite = IsOn(kEffectsKey) ? myFirstImageEff : mySecondImageEff;
    hapticToggle->sprite = IsOn(kVibrationKey) ? myFirstImageVib : mySecondImageVib;
    musicToggle->sprite = IsOn(kMusicKey) ? myFirstImageMusic : mySecondImageMusic;
}
