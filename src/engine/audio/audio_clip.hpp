#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A decoded sound. Clips never change once made, and last as long as anything holds or plays them.
struct AudioClip {
    std::string address;
    int channels = 1;
    int sampleRate = 1;
    std::vector<std::int16_t> samples;  // interleaved

    /// The file's name without its folder and extension.
    std::string Name() const;

    /// In seconds, at pitch 1.
    float Length() const;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

/// Reads mono or stereo WAV in 8, 16, 24 or 32-bit PCM or 32-bit floats.
/// Throws `AssetError` for anything else.
AudioClip DecodeWav(std::string_view bytes, std::string address);

}  // namespace engine
