/*
 * Plays clips for a component through the audio service. Play, one-shots and enabling all meet in
 * `Start`, which keeps each sound's handle so that pausing and stopping reach them all.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/core/runtime.hpp"

#include <algorithm>

namespace engine {

DESCRIBE(engine::AudioSource) {
    FIELDS(clip, volume, pitch, loop, playOnEnable, group);
    OPERATIONS(Play, Stop);
}

void AudioSource::Play() {
    _main.Stop();
    _main = Start(clip, loop);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot) { Start(oneShot, false); }

void AudioSource::Pause() {
    _paused = true;
    for (const Sound& sound : _sounds) sound.SetPaused(true);
}

void AudioSource::Resume() {
    _paused = false;
    for (const Sound& sound : _sounds) sound.SetPaused(false);
}

void AudioSource::Stop() {
    for (const Sound& sound : _sounds) sound.Stop();
    _sounds.clear();
}

bool AudioSource::IsPlaying() const { return !_paused && std::ranges::any_of(_sounds, &Sound::IsPlaying); }

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

Sound AudioSource::Start(const AudioClipRef& started, bool looping) {
    if (!IsRunning()) return {};  // nothing would ever stop it
    // A new sound also lifts a pause from the older ones, since one flag speaks for them all.
    Resume();
    // Ended sounds are dropped at each start; otherwise one-shots would pile up until `Stop`.
    std::erase_if(_sounds, [](const Sound& sound) { return !sound.IsPlaying(); });
    const SoundOptions options{.volume = volume, .pitch = pitch, .loop = looping, .group = group};
    return _sounds.emplace_back(Service<Audio>().Play(started, options));
}

}  // namespace engine
