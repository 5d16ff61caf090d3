#pragma once

#include "engine/audio/audio.hpp"
#include "engine/core/math.hpp"

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// A sound as its designer set it up, in a `*.sound.json` file. See docs/sound.md.
struct SoundEvent {
    /// Read once for the run. Throws `AssetError`.
    static const SoundEvent& Load(std::string_view address);

    AudioClipRef clip;
    float volume = 1;
    float pitch = 1;
    /// Each start is off pitch by up to this share, so that a repeated sound does not tire the ear.
    float pitchVariation = 0;
    bool loop = false;
    SoundGroup group = SoundGroup::volEff;
    int maxInstances = SoundOptions().maxInstances;
    /// By how many semitones each unit of a named parameter raises it.
    std::map<std::string, float> semitonesPer;

    RECORD(SoundEvent, clip, volume, pitch, pitchVariation, loop, group, maxInstances, semitonesPer)
};

/// One use of a sound event: make it, adjust it, start it. Letting go of it releases it, and the sound plays to
/// its end. An instance of no event does nothing.
class SoundEventInstance {
public:
    SoundEventInstance() = default;
    /// An empty address is no event; a missing or broken one is also logged as an error.
    explicit SoundEventInstance(std::string_view address);

    /// From the beginning, even if it is playing.
    void Start();
    void Stop() { _sound.Stop(); }
    bool IsPlaying() const { return _sound.IsPlaying(); }

    /// Volume and pitch multiply the event's own.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    void SetPitch(float pitch);
    /// A parameter that the event does not use changes nothing.
    void SetParameter(const std::string& name, float value);
    /// Where the next start is heard from, relative to the listener.
    void SetPosition(Vec3 position) { _position = position; }

private:
    float Pitch() const;

    const SoundEvent* _event = nullptr;
    Sound _sound;
    float _volume = 1;
    float _pitch = 1;
    float _variation = 1;
    Vec3 _position{};
    std::map<std::string, float> _parameters;
};

}  // namespace engine
