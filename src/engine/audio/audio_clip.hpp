#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A sound, as its file describes it. Clips never change once made, and last as long as anything holds or plays
/// them. The samples are read from the file only for a device, which keeps its own copy: held here as well, a
/// minute of music would take 7 MiB twice over, or for nothing on a machine without sound.
struct AudioClip {
    std::string address;
    int channels = 1;
    int sampleRate = 1;
    std::size_t frames = 0;

    /// The file's name without its folder and extension.
    std::string Name() const;

    /// In seconds, at pitch 1.
    float Length() const;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

/// Reads the header of mono or stereo WAV in 8, 16, 24 or 32-bit PCM or 32-bit floats.
/// Throws `AssetError` for anything else.
AudioClip ReadWav(std::string_view bytes, std::string address);

/// The samples of such a file in 16 bits, interleaved. Throws `AssetError` as `ReadWav` does.
std::vector<std::int16_t> DecodeWav(std::string_view bytes, std::string_view address);

/// Reads the clip's file again for its samples. Throws `AssetError`.
std::vector<std::int16_t> ReadSamples(const AudioClip& clip);

}  // namespace engine
