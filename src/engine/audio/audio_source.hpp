#pragma once

#include "engine/audio/audio.hpp"
#include "engine/scene/component.hpp"

#include <vector>

namespace engine {

/// Plays clips for a scene object. They stop when it is disabled or destroyed; a sound that should outlast its
/// object is played with `PlaySound`. The fields are read at each start.
class AudioSource : public Component {
public:
    REFLECT(AudioSource, Component)

    /// Starts `clip` from its beginning.
    void Play();
    /// Plays a clip once, on top of whatever is playing.
    void PlayOneShot(const AudioClipRef& oneShot);
    /// Holds everything where it is, until `Resume`.
    void Pause();
    void Resume();
    /// Ends the one-shots too.
    void Stop();
    bool IsPlaying() const;

    AudioClipRef clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    SoundGroup group = SoundGroup::volEff;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    Sound Start(const AudioClipRef& started, bool looping);

    Sound _main;
    std::vector<Sound> _sounds;
    bool _paused = false;
};

}  // namespace engine
