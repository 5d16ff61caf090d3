#include "engine/audio/audio.hpp"

#include "engine/audio/sound_device.hpp"
#include "engine/core/activity.hpp"
#include "engine/core/asset_folder.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/frame_loop.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/scene/world.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

/// One playing clip. For the game it ends by the clock; it is kept until the device, which runs a little
/// behind, has finished with it too.
struct Voice : Tracked {
    using Tracked::Retire;

    AudioClipRef clip;
    SoundOptions options;
    SoundDevice::Channel channel = 0;
    double played = 0;
    bool paused = false;
    /// A stopped voice is muted first and freed at this moment, because cutting it off would click.
    std::optional<double> freeAt;
};

namespace {

constexpr float kSilentDecibels = -80;
constexpr float kLowestPitch = 0.01F;
constexpr double kMuteSeconds = 0.1;

SoundDevice::Levels LevelsOf(const Voice& voice, float groupDecibels) {
    const bool silent = voice.freeAt || groupDecibels <= kSilentDecibels;
    const float gain = silent ? 0 : std::max(voice.options.volume, 0.0F) * std::pow(10.0F, groupDecibels / 20);
    return {gain, std::max(voice.options.pitch, kLowestPitch), voice.options.pan};
}

void Report(const AudioClip& clip, const SoundOptions& options) {
    Service<Activity>().Report({"sound", clip.Name(),
                                Json::Object{{"address", clip.address},
                                             {"volume", options.volume},
                                             {"pitch", options.pitch},
                                             {"loop", options.loop},
                                             {"group", ToJson(options.group)}}});
}

}  // namespace

Sound::Sound(Voice& voice) : _voice(&voice), _life(voice.Life()) {}

void Sound::SetVolume(float volume) const {
    if (!IsPlaying()) return;
    _voice->options.volume = volume;
    Service<Audio>().Refresh(*_voice);
}

void Sound::SetPitch(float pitch) const {
    if (!IsPlaying()) return;
    _voice->options.pitch = pitch;
    Service<Audio>().Refresh(*_voice);
}

void Sound::SetPaused(bool paused) const {
    if (!IsPlaying()) return;
    _voice->paused = paused;
    Service<Audio>().Refresh(*_voice);
}

void Sound::Stop() const {
    if (!IsPlaying()) return;
    _voice->Retire();
    _voice->freeAt = Service<Clock>().RealTime() + kMuteSeconds;
    Service<Audio>().Refresh(*_voice);
}

Audio::Audio() {
    Service<FrameLoop>().Add(Phase::Animation, {this, &Audio::Step});
    Service<World>().onPause.Add({this, &Audio::SetSuspended});
}

Audio::~Audio() = default;

void Audio::OpenSpeakers() {
    if (!_device) _device = SoundDevice::OpenSpeakers();
    if (!_device) Log::Warning("No sound device was found; the game runs silent");
}

SoundDevice& Audio::OpenLoopback() {
    if (!_device) _device = SoundDevice::OpenLoopback();
    if (!_device) throw std::runtime_error("OpenAL offers no loopback device");
    return *_device;
}

AudioClipRef Audio::Load(std::string_view address) {
    if (const auto found = _clips.find(address); found != _clips.end()) return found->second;
    auto clip = std::make_shared<AudioClip>(ReadWav(Service<AssetFolder>().Read(address), std::string(address)));
    _clips.emplace(address, clip);
    return clip;
}

Sound Audio::Play(const AudioClipRef& clip, const SoundOptions& options) {
    if (!clip) return {};
    MakeRoomFor(clip, options.maxInstances);
    Voice& voice = *_voices.emplace_back(std::make_unique<Voice>());
    voice.clip = clip;
    voice.options = options;
    if (_device) voice.channel = _device->Start(clip, options.loop, LevelsOf(voice, Decibels(options.group)));
    if (_suspended) Refresh(voice);
    Report(*clip, options);
    return Sound(voice);
}

void Audio::SetDecibels(SoundGroup group, float decibels) {
    _decibels.at(static_cast<std::size_t>(group)) = decibels;
    for (const auto& voice : _voices) Refresh(*voice);
}

void Audio::SetSuspended(bool suspended) {
    _suspended = suspended;
    for (const auto& voice : _voices) Refresh(*voice);
}

void Audio::Step() {
    const Clock& clock = Service<Clock>();
    for (auto& voice : _voices) {
        if (!voice->paused && !_suspended) voice->played += clock.RealDelta() * voice->options.pitch;
        if (!voice->options.loop && voice->played >= voice->clip->Length()) voice->Retire();
        if (voice->Life().IsAlive()) continue;
        if (_device) {
            const bool over = voice->freeAt ? clock.RealTime() >= *voice->freeAt : _device->HasEnded(voice->channel);
            if (!over) continue;
            _device->Free(voice->channel);
        }
        voice.reset();
    }
    std::erase(_voices, nullptr);
}

void Audio::MakeRoomFor(const AudioClipRef& clip, int maxInstances) {
    int kept = 1;
    for (auto voice = _voices.rbegin(); voice != _voices.rend(); ++voice) {
        const Sound sound(**voice);
        if ((*voice)->clip == clip && sound.IsPlaying() && ++kept > maxInstances) sound.Stop();
    }
}

void Audio::Refresh(const Voice& voice) {
    if (!_device) return;
    _device->SetLevels(voice.channel, LevelsOf(voice, Decibels(voice.options.group)));
    _device->SetPaused(voice.channel, voice.paused || _suspended);
}

Sound PlaySound(std::string_view address, const SoundOptions& options) {
    try {
        return Service<Audio>().Play(Service<Audio>().Load(address), options);
    } catch (const AssetError& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

void Codec<AudioClipRef>::Read(const Json& json, AudioClipRef& clip, const ReadOptions&) {
    try {
        clip = json.AsString().empty() ? nullptr : Service<Audio>().Load(json.AsString());
    } catch (const AssetError& error) {
        throw JsonError(error.what());
    }
}

Json Codec<AudioClipRef>::Write(const AudioClipRef& clip) { return clip ? clip->address : ""; }

}  // namespace engine
