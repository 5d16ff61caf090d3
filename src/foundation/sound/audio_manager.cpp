/*
 * Plays one-shot clips in a routine on `RoutineHost`, which loads a clip at its first use, keeps
 * it by address, and removes the playing object afterwards. `Init` needs
 * `PreLoader::abTestsConfig` to be set, since it supplies the default of the haptic switch.
 */
#include "foundation/sound/audio_manager.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/asset_folder.hpp"
#include "engine/platform/stores.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/host/game_instance.hpp"
#include "foundation/singletons/routine_host.hpp"
#include "foundation/sound/haptic_manager.hpp"

using namespace engine;

DESCRIBE(AudioManager) { STATE(isSoundActive, isHapticActive); }

void AudioManager::Init() {
    const auto& preferences = Service<Preferences>();
    // Only a stored 1 means on; a missing value counts as 1.
    isSoundActive = preferences.GetInt("SoundActive", 1) == 1;
    isHapticActive = preferences.GetInt("HapticActive", PreLoader::abTestsConfig->Haptic) == 1;
    HapticManager::ToggleHaptics(isHapticActive);
}

void AudioManager::PlayOneAudio(std::string address, AudioProps props) {
    if (MayPlay()) RoutineHost::instance().StartRoutine(LoadAndPlay(std::move(address), props));
}

void AudioManager::Haptic(HapticPreset preset) const {
    if (isHapticActive) PlayHaptic(preset);
}

// The address is taken by value, since the routine can outlive the caller's string.
Routine AudioManager::LoadAndPlay(std::string address, AudioProps props) {
    if (!audioclipDict.contains(address)) {
        co_await NextFrame();
        try {
            // A failed load stores nothing, so the next play of this address tries again.
            audioclipDict.emplace(address, Service<Audio>().Load(address));
        } catch (const AssetError& error) {
            Log::Error("Could not find audio clip: {}", address);
            Log::Warning("{}", error.what());
            co_return;
        }
    }
    // The switches may have changed during the frame of waiting.
    if (!MayPlay()) co_return;

    const Handle<Object> holder = Object::Create(address, GameInstance::instance().AudioContainer());
    const Handle<AudioSource> source = holder->Add<AudioSource>();
    source->clip = audioclipDict.at(address);
    source->pitch = props.Pitch;
    source->volume = props.Volume;
    source->Play();
    // A source that is destroyed early also ends the wait.
    co_await Until([source] { return !source || !source->IsPlaying(); });
    if (holder) holder->Destroy();
}
