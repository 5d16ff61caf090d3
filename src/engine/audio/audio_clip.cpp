#include "engine/audio/audio_clip.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/core/runtime.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr std::uint32_t kWholeNumbers = 1;
constexpr std::uint32_t kFloats = 3;
constexpr std::uint32_t kExtensible = 0xFFFE;  // the real encoding follows further on
constexpr std::uint32_t kHighestSampleRate = 384000;
constexpr std::size_t kFileHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;

struct Format {
    std::uint32_t encoding;
    std::uint32_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bits;
};

std::uint32_t Number(std::string_view bytes, std::size_t offset, std::size_t size) {
    if (offset + size > bytes.size()) throw std::runtime_error("the file is cut short");
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

std::string_view Chunk(std::string_view file, std::string_view name) {
    for (std::size_t offset = kFileHeaderBytes; offset + kChunkHeaderBytes <= file.size();) {
        const std::size_t size = Number(file, offset + 4, 4);
        const std::size_t start = offset + kChunkHeaderBytes;
        if (size > file.size() - start) throw std::runtime_error("the file is cut short");
        if (file.substr(offset, 4) == name) return file.substr(start, size);
        offset = start + size + size % 2;  // chunks are padded to an even size
    }
    throw std::runtime_error("it has no \"" + std::string(name) + "\" chunk");
}

Format ReadFormat(std::string_view chunk) {
    Format format{Number(chunk, 0, 2), Number(chunk, 2, 2), Number(chunk, 4, 4), Number(chunk, 14, 2)};
    if (format.encoding == kExtensible) format.encoding = Number(chunk, 24, 2);
    const bool wholeBytes = format.bits >= 8 && format.bits <= 32 && format.bits % 8 == 0;
    const bool known = format.encoding == kFloats ? format.bits == 32 : format.encoding == kWholeNumbers && wholeBytes;
    if (!known) throw std::runtime_error("its samples are not plain PCM");
    if (format.channels != 1 && format.channels != 2) throw std::runtime_error("it is neither mono nor stereo");
    if (format.sampleRate == 0 || format.sampleRate > kHighestSampleRate) {
        throw std::runtime_error("its sample rate is out of range");
    }
    return format;
}

std::int16_t ToSixteenBits(std::uint32_t sample, const Format& format) {
    if (format.encoding == kFloats) {
        const auto level = std::bit_cast<float>(sample);
        return static_cast<std::int16_t>(std::isnan(level) ? 0 : std::clamp(level, -1.0F, 1.0F) * INT16_MAX);
    }
    if (format.bits == 8) return static_cast<std::int16_t>((sample - 128) << 8);  // the one unsigned size
    return static_cast<std::int16_t>(sample >> (format.bits - 16));
}

std::size_t FramesOf(std::string_view data, const Format& format) {
    const std::size_t frames = data.size() / (format.bits / 8 * format.channels);
    if (frames == 0) throw std::runtime_error("it holds no samples");
    return frames;
}

std::vector<std::int16_t> Samples(std::string_view data, const Format& format) {
    const std::size_t sampleBytes = format.bits / 8;
    std::vector<std::int16_t> samples(FramesOf(data, format) * format.channels);
    if (format.bits == 16 && std::endian::native == std::endian::little) {
        // A minute of music is loaded at every start; this is the form it comes in.
        data.copy(reinterpret_cast<char*>(samples.data()), samples.size() * sampleBytes);
        return samples;
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = ToSixteenBits(Number(data, i * sampleBytes, sampleBytes), format);
    }
    return samples;
}

// The format and the samples' bytes of a WAV file.
std::pair<Format, std::string_view> Parse(std::string_view bytes) {
    if (bytes.size() < kFileHeaderBytes || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
        throw std::runtime_error("it is not a WAV file");
    }
    return {ReadFormat(Chunk(bytes, "fmt ")), Chunk(bytes, "data")};
}

}  // namespace

std::string AudioClip::Name() const {
    const std::string file = address.substr(address.find_last_of('/') + 1);
    return file.substr(0, file.find_last_of('.'));
}

float AudioClip::Length() const { return static_cast<float>(static_cast<double>(frames) / sampleRate); }

AudioClip ReadWav(std::string_view bytes, std::string address) {
    try {
        const auto [format, data] = Parse(bytes);
        return {std::move(address), static_cast<int>(format.channels), static_cast<int>(format.sampleRate),
                FramesOf(data, format)};
    } catch (const std::runtime_error& error) {
        throw AssetError(address, error.what());
    }
}

std::vector<std::int16_t> DecodeWav(std::string_view bytes, std::string_view address) {
    try {
        const auto [format, data] = Parse(bytes);
        return Samples(data, format);
    } catch (const std::runtime_error& error) {
        throw AssetError(address, error.what());
    }
}

std::vector<std::int16_t> ReadSamples(const AudioClip& clip) {
    return DecodeWav(Service<AssetFolder>().Read(clip.address), clip.address);
}

}  // namespace engine
