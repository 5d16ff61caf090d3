/*
 * Reads sound events from JSON, keeps them for the run and plays them through the audio service.
 * An instance points at a kept event and multiplies its own volume and pitch into the event's.
 * What is set before a start is used by it; later changes of volume, pitch or parameters also
 * reach a sound that is playing, but a new position waits for the next start.
 */
#include "engine/audio/sound_event.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/core/effect_random.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"

#include <cmath>

namespace engine {
namespace {

constexpr float kSemitonesPerOctave = 12;

// A map never moves its entries as others are added, so instances can point at them.
RunLocal<std::map<std::string, SoundEvent, std::less<>>> loadedEvents;

SoundEvent ReadEvent(std::string_view address) {
    SoundEvent event;
    try {
        FromJson(Service<AssetFolder>().ReadJson(address), event, {.unknownKeys = ReadOptions::UnknownKeys::Refuse});
    } catch (const JsonError& error) {
        throw AssetError(address, error.what());
    }
    if (!event.clip) throw AssetError(address, "it names no clip");
    return event;
}

}  // namespace

const SoundEvent& SoundEvent::Load(std::string_view address) {
    if (const auto found = loadedEvents->find(address); found != loadedEvents->end()) return found->second;
    // A broken event throws before anything is stored, so the next `Load` reads the file again.
    return loadedEvents->emplace(address, ReadEvent(address)).first->second;
}

SoundEventInstance::SoundEventInstance(std::string_view address) {
    try {
        if (!address.empty()) _event = &SoundEvent::Load(address);
    } catch (const AssetError& error) {
        Log::Error("{}", error.what());
    }
}

void SoundEventInstance::Start() {
    if (_event == nullptr) return;
    _sound.Stop();
    // Drawn once a start and kept, so that later pitch changes do not shift it: a variation of 0.1
    // gives 0.9 to 1.1.
    _variation = 1 + Service<EffectRandom>().Range(-_event->pitchVariation, _event->pitchVariation);
    // Pan is the sideways part of the distance: 3 to the right and 4 ahead is 5 away, so 0.6.
    // Closer than one unit the divisor stays 1, which eases the sound to the middle and avoids
    // dividing by zero.
    _sound = Service<Audio>().Play(_event->clip, {.volume = _event->volume * _volume,
                                                  .pitch = Pitch(),
                                                  .pan = _position.x / std::max(glm::length(_position), 1.0F),
                                                  .loop = _event->loop,
                                                  .group = _event->group,
                                                  .maxInstances = _event->maxInstances});
}

void SoundEventInstance::SetVolume(float volume) {
    _volume = volume;
    if (IsPlaying()) _sound.SetVolume(_event->volume * _volume);
}

void SoundEventInstance::SetPitch(float pitch) {
    _pitch = pitch;
    if (IsPlaying()) _sound.SetPitch(Pitch());
}

void SoundEventInstance::SetParameter(const std::string& name, float value) {
    _parameters[name] = value;
    if (IsPlaying()) _sound.SetPitch(Pitch());
}

float SoundEventInstance::Pitch() const {
    float semitones = 0;
    for (const auto& [name, perUnit] : _event->semitonesPer) {
        if (const auto found = _parameters.find(name); found != _parameters.end()) semitones += perUnit * found->second;
    }
    // Twelve semitones double the pitch: 2 a unit with the parameter at 6 gives exp2(1), or 2.
    // Parameters not yet set add nothing.
    return _event->pitch * _pitch * _variation * std::exp2(semitones / kSemitonesPerOctave);
}

}  // namespace engine
