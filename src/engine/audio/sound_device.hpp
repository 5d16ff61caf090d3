#pragma once

#include "engine/audio/audio_clip.hpp"

#include <map>
#include <memory>
#include <vector>

namespace engine {

/// The way out to the speakers: all that the engine knows of OpenAL. One may be open at a time.
class SoundDevice {
public:
    /// A playing clip. Zero is none, and every operation ignores it.
    using Channel = unsigned;

    struct Levels {
        float gain = 1;
        float pitch = 1;
        float pan = 0;  // -1 is left; stereo clips ignore it
    };

    static constexpr int kLoopbackRate = 48000;

    /// Null when the machine has no sound.
    static std::unique_ptr<SoundDevice> OpenSpeakers();

    /// A device that plays nothing aloud, and advances only through `Render`.
    static std::unique_ptr<SoundDevice> OpenLoopback();

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Returns zero when every channel is busy. The channel is the caller's until `Free`.
    Channel Start(const AudioClipRef& clip, bool loop, const Levels& levels);
    void SetLevels(Channel channel, const Levels& levels);
    void SetPaused(Channel channel, bool paused);
    bool HasEnded(Channel channel) const;
    void Free(Channel channel);

    /// Mixes the next stretch of a loopback device into left and right pairs.
    std::vector<float> Render(float seconds);

private:
    struct Connection;

    explicit SoundDevice(std::unique_ptr<Connection> connection);

    static std::unique_ptr<SoundDevice> Over(std::unique_ptr<Connection> connection);
    unsigned BufferOf(const AudioClipRef& clip);

    std::unique_ptr<Connection> _connection;
    std::map<AudioClipRef, unsigned> _buffers;
    std::vector<Channel> _channels;
};

}  // namespace engine
