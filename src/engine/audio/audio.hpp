#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/core/reflect.hpp"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SoundDevice;
struct Voice;

/// The mixer's two groups, under the names of their volumes.
enum class SoundGroup { volEff, volMusic };
ENUM_NAMES(SoundGroup, volEff, volMusic)

/// The volume of a group that is switched off.
inline constexpr float kMutedDecibels = -100;

struct SoundOptions {
    float volume = 1;  ///< may be above 1
    float pitch = 1;
    float pan = 0;  ///< -1 is left
    bool loop = false;
    SoundGroup group = SoundGroup::volEff;
    /// Of one clip at a time; the oldest gives way.
    int maxInstances = 8;
};

/// A handle to one playing clip, which plays on whether or not a handle is kept. Once the clip has ended the
/// handle does nothing.
class Sound {
public:
    Sound() = default;
    explicit Sound(Voice& voice);

    bool IsPlaying() const { return _life.IsAlive(); }
    void SetVolume(float volume) const;
    void SetPitch(float pitch) const;
    void SetPaused(bool paused) const;
    void Stop() const;

private:
    Voice* _voice = nullptr;
    Lifetime _life;
};

/// The service that plays sounds. It is silent until the host opens a device; with or without one, a sound lasts
/// as long as its clip by the clock's real time, and its start is reported to `Activity`.
class Audio : public Tracked {
public:
    Audio();
    ~Audio() override;

    /// A machine without sound gets a warning, and the game plays on in silence.
    void OpenSpeakers();
    /// For tests, which read the mix from the device. Throws if it cannot be had.
    SoundDevice& OpenLoopback();

    /// Reads a WAV asset once for the run. Throws `AssetError`.
    AudioClipRef Load(std::string_view address);

    /// No clip makes no sound.
    Sound Play(const AudioClipRef& clip, const SoundOptions& options = {});

    /// 0 leaves the group as it is; -80 and below is silence.
    void SetDecibels(SoundGroup group, float decibels);
    float Decibels(SoundGroup group) const { return _decibels.at(static_cast<std::size_t>(group)); }

private:
    friend class Sound;

    void Step();
    /// Holds every sound where it is while the app is paused.
    void SetSuspended(bool suspended);
    void MakeRoomFor(const AudioClipRef& clip, int maxInstances);
    /// Hands a voice's settings to the device.
    void Refresh(const Voice& voice);

    std::unique_ptr<SoundDevice> _device;
    std::map<std::string, AudioClipRef, std::less<>> _clips;
    std::vector<std::unique_ptr<Voice>> _voices;
    std::array<float, 2> _decibels{};
    bool _suspended = false;
};

/// Plays the clip at an address. A missing or broken one is logged as an error.
Sound PlaySound(std::string_view address, const SoundOptions& options = {});

/// A field that holds a clip is written as the clip's address.
template <>
struct Codec<AudioClipRef> {
    static void Read(const Json& json, AudioClipRef& clip, const ReadOptions& options);
    static Json Write(const AudioClipRef& clip);
};

}  // namespace engine
