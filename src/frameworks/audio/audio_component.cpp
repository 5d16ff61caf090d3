/*
 * Plays a clip once or in a loop on the object's audio source. Both ways go through Prepare, which
 * takes a new id, applies the entry's settings and ends the wait of an earlier one-shot. A
 * one-shot then starts its own wait, which stops the source and reports the id.
 */
#include "frameworks/audio/audio_component.hpp"

#include "engine/scene/object.hpp"
#include "frameworks/utility/id_generator.hpp"

using namespace engine;

DESCRIBE(Ostrel::AudioFramework::AudioComponent) { STATE(Id); }

DESCRIBE(Ostrel::AudioFramework::AudioManager) { IMPLEMENTS(InjectionFramework::IInitializable); }

namespace Ostrel::AudioFramework {

void AudioComponent::OnWake() { _audioSource = GetObject().Get<AudioSource>(); }

void AudioComponent::Prepare(const AudioData& audioData, float pitch, bool loop) {
    // Checked before anything changes, so a refused entry leaves the current playback and its id
    // alone.
    if (!audioData.Clip) throw std::invalid_argument("The audio entry has no clip");
    Id = Utility::IdGeneration::IdGenerator::GetNewId();
    _audioData = audioData;
    _audioSource->volume = audioData.Volume;
    _audioSource->loop = loop;
    _audioSource->pitch = pitch;
    // An earlier one-shot's wait, if left running, would stop the new sound and report the new id.
    StopAllRoutines();
}

void AudioComponent::InitOneShot(const AudioData& audioData, float pitch, Delegate<void(int)> onClipFinishedCallback) {
    Prepare(audioData, pitch, false);
    _audioSource->PlayOneShot(audioData.Clip);
    StartRoutine(WaitAndDespawn(audioData.Clip->Length(), std::move(onClipFinishedCallback)));
}

void AudioComponent::InitLoop(const AudioData& audioData, float pitch) {
    Prepare(audioData, pitch, true);
    _audioSource->clip = audioData.Clip;
    _audioSource->Play();
}

Routine AudioComponent::WaitAndDespawn(float seconds, Delegate<void(int)> onClipFinishedCallback) {
    co_await Seconds(seconds);
    StopPlaying();
    onClipFinishedCallback(Id);
}

// Drops the clip and the entry, so GetAudioData is empty afterwards; Id stays.
void AudioComponent::Dispose() {
    _audioSource->clip = nullptr;
    _audioData.reset();
}

}  // namespace Ostrel::AudioFramework
