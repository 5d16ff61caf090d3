/*
 * Plays clips through OpenAL, with one source for each playing sound and one buffer for each clip,
 * shared by its sounds. Both factories pass through `Over`, which gives a device only if a context
 * could be made; the constructor then makes that context current, as the other calls need. Sources
 * are listed until they are freed, and buffers stay until the device goes.
 */
#include "engine/audio/sound_device.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kHighestGain = 8;  // OpenAL stops at 1 unless told otherwise

ALint StateOf(SoundDevice::Channel channel) {
    ALint state = AL_STOPPED;
    if (channel) alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

// The order of the members matters: the last is destroyed first, so the context is gone before its
// device is closed, which OpenAL demands. If the device did not open, no context is tried and both
// stay null.
struct SoundDevice::Connection {
    Connection(ALCdevice* opened, const ALCint* attributes)
        : device(opened, alcCloseDevice),
          context(opened ? alcCreateContext(opened, attributes) : nullptr, alcDestroyContext) {}

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context;
};

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
    // Headphone virtualisation would colour sounds that are meant to be heard as they were made.
    constexpr std::array kAttributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
    return Over(std::make_unique<Connection>(alcOpenDevice(nullptr), kAttributes.data()));
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    // `Render` counts on this format: two floats a frame, at `kLoopbackRate`.
    constexpr std::array kAttributes{ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     kLoopbackRate,
                                     0};
    return Over(std::make_unique<Connection>(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes.data()));
}

std::unique_ptr<SoundDevice> SoundDevice::Over(std::unique_ptr<Connection> connection) {
    return std::unique_ptr<SoundDevice>(connection->context ? new SoundDevice(std::move(connection)) : nullptr);
}

SoundDevice::SoundDevice(std::unique_ptr<Connection> connection) : _connection(std::move(connection)) {
    alcMakeContextCurrent(_connection->context.get());
    // Positions serve only to pan, so distance must not change the gain.
    alDistanceModel(AL_NONE);
}

// Sources go first, because OpenAL will not delete a buffer that a source still uses. Both need
// the context, which is let go only afterwards, before `_connection` destroys it.
SoundDevice::~SoundDevice() {
    alDeleteSources(static_cast<ALsizei>(_channels.size()), _channels.data());
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

SoundDevice::Channel SoundDevice::Start(const AudioClipRef& clip, bool loop, const Levels& levels) {
    // Comes before the source is made, since reading the samples may throw and would leave that
    // source behind.
    const unsigned buffer = BufferOf(clip);
    Channel channel = 0;
    alGenSources(1, &channel);
    if (!channel) return 0;
    _channels.push_back(channel);
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(channel, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(channel, AL_MAX_GAIN, kHighestGain);
    SetLevels(channel, levels);
    alSourcePlay(channel);
    return channel;
}

void SoundDevice::SetLevels(Channel channel, const Levels& levels) {
    if (!channel) return;
    alSourcef(channel, AL_GAIN, levels.gain);
    alSourcef(channel, AL_PITCH, levels.pitch);
    // The speakers stand 30 degrees to either side, and the listener faces -z.
    const float right = std::clamp(levels.pan, -1.0F, 1.0F) / 2;
    // Keeps the sound one unit away at any pan. At pan 1 it is at x 0.5 and z -0.87, which is 30
    // degrees to the right, just where that speaker stands. The clamp keeps the root real.
    alSource3f(channel, AL_POSITION, right, 0, -std::sqrt(1 - right * right));
}

void SoundDevice::SetPaused(Channel channel, bool paused) {
    // To play a source that is not paused would start it again.
    if (paused && StateOf(channel) == AL_PLAYING) alSourcePause(channel);
    if (!paused && StateOf(channel) == AL_PAUSED) alSourcePlay(channel);
}

// True of channel zero as well, for which `StateOf` answers stopped; a paused channel has not
// ended.
bool SoundDevice::HasEnded(Channel channel) const { return StateOf(channel) == AL_STOPPED; }

void SoundDevice::Free(Channel channel) {
    if (std::erase(_channels, channel) > 0) alDeleteSources(1, &channel);
}

std::vector<float> SoundDevice::Render(float seconds) {
    // Half a second is 24,000 frames, and so 48,000 floats.
    const auto frames = static_cast<std::size_t>(std::lround(seconds * kLoopbackRate));
    std::vector<float> samples(frames * 2);
    alcRenderSamplesSOFT(_connection->device.get(), samples.data(), static_cast<ALCsizei>(frames));
    return samples;
}

// The map holds the clip itself, so its pointer cannot be reused for another clip while the buffer
// exists. If reading throws, no buffer has been made and nothing is stored.
unsigned SoundDevice::BufferOf(const AudioClipRef& clip) {
    if (const auto found = _buffers.find(clip); found != _buffers.end()) return found->second;
    // OpenAL copies the samples, so they are read only for it, and not kept.
    const std::vector<std::int16_t> samples = ReadSamples(*clip);
    unsigned buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->sampleRate);
    _buffers.emplace(clip, buffer);
    return buffer;
}

}  // namespace engine
