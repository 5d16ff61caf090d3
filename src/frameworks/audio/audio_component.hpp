#pragma once

#include "engine/audio/audio_source.hpp"
#include "frameworks/audio/audio_database.hpp"
#include "frameworks/injection/lifecycle.hpp"

namespace Ostrel::AudioFramework {

/// Plays one entry at a time on the audio source of its own object.
class AudioComponent : public engine::Component {
public:
    REFLECT(AudioComponent, engine::Component)

    /// Of its latest playback.
    int Id = 0;

    /// Reports its id after the clip's length in game time, whatever the pitch, unless another playback starts first.
    void InitOneShot(const AudioData& audioData, float pitch, engine::Delegate<void(int)> onClipFinishedCallback);
    void InitLoop(const AudioData& audioData, float pitch);
    void StopPlaying() { _audioSource->Stop(); }
    const std::optional<AudioData>& GetAudioData() const { return _audioData; }
    void Dispose();

private:
    void OnWake() override;
    void Prepare(const AudioData& audioData, float pitch, bool loop);
    engine::Routine WaitAndDespawn(float seconds, engine::Delegate<void(int)> onClipFinishedCallback);

    engine::Handle<engine::AudioSource> _audioSource;
    std::optional<AudioData> _audioData;
};

/// The framework's service, for an installer to bind. It has no work of its own.
class AudioManager : public engine::Component, public InjectionFramework::IInitializable {
public:
    REFLECT(AudioManager, engine::Component)

    void Init() override {}
};

}  // namespace Ostrel::AudioFramework
