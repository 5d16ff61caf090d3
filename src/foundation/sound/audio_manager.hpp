#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/core/routine.hpp"
#include "engine/platform/haptics.hpp"
#include "foundation/singletons/singleton.hpp"

#include <map>

struct AudioProps {
    float Pitch = 1;
    float Volume = 1;
};

/// The puzzle's one-shot sounds, by address, and its haptics.
class AudioManager : public Singleton<AudioManager> {
public:
    REFLECT(AudioManager, Singleton<AudioManager>)

    /// Resets both switches, and the `HapticManager`'s, from the preferences.
    void Init();

    /// Plays on an object of its own under the scene host's audio container, which goes when the clip ends.
    void PlayOneAudio(std::string address, AudioProps props = {});
    void Haptic(engine::HapticPreset preset) const;

    void SetAudioSwitch(bool on) { isSoundActive = on; }
    bool GetAudioSwitch() const { return isSoundActive; }
    void IsPause(bool plays) { isPauseState = plays; }

    bool isSoundActive = true;
    bool isHapticActive = true;

private:
    engine::Routine LoadAndPlay(std::string address, AudioProps props);
    bool MayPlay() const { return isSoundActive && isPauseState; }

    std::map<std::string, engine::AudioClipRef> audioclipDict;
    /// Despite its name, sounds play only while it is set.
    bool isPauseState = true;
};
