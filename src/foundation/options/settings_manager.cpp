/*
 * Holds the option values in memory over the stored preferences, and passes each change on to the
 * sound, music and haptic managers. Init only subscribes to the end of the preloading; the values
 * are loaded and applied when that signal comes, because the defaults need the test configuration.
 */
#include "foundation/options/settings_manager.hpp"

#include "engine/platform/stores.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "foundation/sound/event_audio_manager.hpp"
#include "foundation/sound/haptic_manager.hpp"

using namespace engine;

namespace Game {

DESCRIBE(Game::SettingsManager) { IMPLEMENTS(IInitializable); }

void SettingsManager::Init() { PreLoader::OnComplete->Add({this, &SettingsManager::BrelkitInitialized}); }

void SettingsManager::BrelkitInitialized() {
    // Without the meta-game nothing is applied here, and Get goes on reading the preferences.
    if (PreLoader::abTestsConfig->GameMeta) ApplyAll();
}

void SettingsManager::ApplyAll() {
    // Nothing is written, so a default that is applied here does not turn into a stored choice.
    for (const Option option : {Option::SFX, Option::Music, Option::Vibration}) Set(option, Get(option), false);
}

// The option's name is part of the key, as in "opt.Music", so renaming an option loses its stored
// value.
std::string SettingsManager::GetPrefsKey(Option option) { return "opt." + EnumName(option); }

bool SettingsManager::Get(Option option) const {
    if (const auto loaded = _settings.find(option); loaded != _settings.end()) return loaded->second;
    // Sound and music are on by default, while vibration follows the test configuration.
    const int fallback = option == Option::Vibration ? PreLoader::abTestsConfig->Haptic : 1;
    return Service<Preferences>().GetInt(GetPrefsKey(option), fallback) != 0;
}

void SettingsManager::Set(Option option, bool value, bool write) {
    // The value is stored before the managers are told, so a call to Get from within them already
    // gives the new one.
    _settings[option] = value;
    HandleSubSystemOnChange(option, value);
    if (write) Service<Preferences>().SetInt(GetPrefsKey(option), value ? 1 : 0);
}

void SettingsManager::HandleSubSystemOnChange(Option option, bool value) {
    const Handle<EventAudioManager> eventAudio = EventAudioManager::Instance();
    switch (option) {
        case Option::SFX:
            if (!eventAudio) break;
            eventAudio->ToggleSound();
            AudioManager::instance().isSoundActive = value;
            break;
        case Option::Music:
            if (eventAudio) eventAudio->ToggleMusic();
            break;
        case Option::Vibration:
            HapticManager::ToggleHaptics(value);
            AudioManager::instance().isHapticActive = value;
            break;
    }
}

}  // namespace Game
