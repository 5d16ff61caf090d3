/*
 * Mixes sounds into one or two channels of floating-point samples, finishes them and writes a
 * 16-bit WAV file. Mixing sets no ceiling, so samples may pass 1 until Normalise scales them, and
 * WriteWav counts on that having happened. Methods that change the length treat the channels
 * alike, because WriteWav takes the number of frames from the first.
 */
#include "track.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace synth {
namespace {

constexpr double kInaudible = 0.003;  // of the peak: -50 dB
constexpr double kTailFadeSeconds = 0.02;

/// Lengths with no common factor, so that the echoes never line up into a tone.
constexpr std::array<std::size_t, 8> kEchoLengths{809, 863, 929, 983, 1031, 1087, 1129, 1171};
constexpr std::array<std::size_t, 4> kDiffuserLengths{401, 317, 251, 163};
// Added to the second channel's line lengths, so that its echoes differ from the first's and the
// room sounds wide.
constexpr std::size_t kStereoSpread = 19;
constexpr double kDamping = 0.4;

void AddEchoes(const Samples& dry, std::size_t length, double decaySeconds, Samples& wet) {
    // Chosen so that the repeats fall by 60 dB in decaySeconds: a line of 0.02 s with a decay of 1
    // s keeps 0.87 a pass.
    const double feedback = std::pow(0.001, SecondsAt(length) / decaySeconds);
    Samples line(length);
    double damped = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        double& slot = line[i % length];
        wet[i] += slot / kEchoLengths.size();
        // Mixes in 0.4 of the previous value, which dulls the high frequencies further with each
        // repeat, as a real room does.
        damped = std::lerp(slot, damped, kDamping);
        slot = dry[i] + damped * feedback;
    }
}

void Diffuse(std::size_t length, Samples& wet) {
    constexpr double kGain = 0.5;
    Samples line(length);
    for (std::size_t i = 0; i < wet.size(); ++i) {
        double& slot = line[i % length];
        const double input = wet[i] + slot * kGain;
        // An all-pass filter: it smears the echoes in time without colouring them. The slot must
        // be read before it is overwritten.
        wet[i] = slot - input * kGain;
        slot = input;
    }
}

/// Low notes in a reverberation only make mud.
Samples WithoutBass(Samples sound) {
    constexpr double kFollow = 0.05;  // a corner near 260 Hz
    double bass = 0;
    for (double& sample : sound) {
        // Moves a twentieth of the way to each sample and so follows slow swings; the subtraction
        // leaves the faster ones.
        bass = std::lerp(bass, sample, kFollow);
        sample -= bass;
    }
    return sound;
}

void PutLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

double SecondsAt(std::size_t sample) { return static_cast<double>(sample) / kSampleRate; }

Track::Track(Layout layout) : _channels(layout == Layout::Mono ? 1 : 2) {}

void Track::Add(double seconds, const Samples& sound, double gain, double pan) {
    // From hard left at -1 to hard right at 1 the squares of the gains sum to 1, so loudness
    // holds; the middle gives 0.71 to both. A single channel ignores pan.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    const std::array panGains{std::cos(angle), std::sin(angle)};
    const std::size_t start = SampleCount(seconds);
    for (std::size_t index = 0; index < _channels.size(); ++index) {
        Samples& channel = _channels[index];
        const double channelGain = _channels.size() == 1 ? gain : gain * panGains.at(index);
        channel.resize(std::max(channel.size(), start + sound.size()));
        for (std::size_t i = 0; i < sound.size(); ++i) channel[start + i] += sound[i] * channelGain;
    }
}

void Track::AddRoom(double amount, double decaySeconds) {
    std::size_t spread = 0;
    for (Samples& channel : _channels) {
        channel.resize(channel.size() + SampleCount(decaySeconds * 1.5));
        const Samples send = WithoutBass(channel);
        Samples wet(channel.size());
        for (const std::size_t length : kEchoLengths) AddEchoes(send, length + spread, decaySeconds, wet);
        for (const std::size_t length : kDiffuserLengths) Diffuse(length + spread, wet);
        for (std::size_t i = 0; i < channel.size(); ++i) channel[i] += wet[i] * amount;
        spread += kStereoSpread;
    }
}

void Track::CloseLoop(double seconds) {
    const std::size_t length = SampleCount(seconds);
    for (Samples& channel : _channels) {
        // What lies past the end is added from the start on, wrapping again if it is longer than
        // the loop.
        for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
        channel.resize(length);
    }
}

void Track::TrimTail() {
    const double threshold = Peak() * kInaudible;
    std::size_t length = 0;
    for (const Samples& channel : _channels) {
        for (std::size_t i = length; i < channel.size(); ++i) {
            if (std::abs(channel[i]) > threshold) length = i;
        }
    }
    const std::size_t fade = SampleCount(kTailFadeSeconds);
    for (Samples& channel : _channels) {
        channel.resize(length + fade);
        // Runs backwards from the last sample, which becomes 0, so the cut makes no click.
        for (std::size_t i = 0; i < fade; ++i) channel[channel.size() - 1 - i] *= SecondsAt(i) / kTailFadeSeconds;
    }
}

void Track::Normalise(double peakDecibels) {
    // For -13 dB the peak becomes 0.22. One gain for both channels keeps their balance. The track
    // must not be silent, as its peak is the divisor.
    const double gain = std::pow(10, peakDecibels / 20) / Peak();
    for (Samples& channel : _channels) {
        for (double& sample : channel) sample *= gain;
    }
}

void Track::WriteWav(const std::string& path) const {
    // The size field counts what follows it: the 44 bytes before the samples less the first 8.
    constexpr std::size_t kHeaderBytes = 36;
    const std::size_t frameBytes = _channels.size() * sizeof(std::int16_t);
    const std::size_t frames = _channels.front().size();

    std::string bytes = "RIFF";
    PutLittleEndian(bytes, kHeaderBytes + frames * frameBytes, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4);  // the size of this chunk
    PutLittleEndian(bytes, 1, 2);   // whole-number samples
    PutLittleEndian(bytes, _channels.size(), 2);
    PutLittleEndian(bytes, kSampleRate, 4);
    PutLittleEndian(bytes, kSampleRate * frameBytes, 4);
    PutLittleEndian(bytes, frameBytes, 2);
    PutLittleEndian(bytes, 16, 2);  // bits a sample
    bytes += "data";
    PutLittleEndian(bytes, frames * frameBytes, 4);
    for (std::size_t i = 0; i < frames; ++i) {
        for (const Samples& channel : _channels) {
            // A negative number wraps to its two's-complement bits, so a rounded -1 is written as
            // FF FF.
            PutLittleEndian(bytes, static_cast<std::uint16_t>(std::lround(channel[i] * INT16_MAX)), 2);
        }
    }

    std::ofstream file(path, std::ios::binary);
    // The flush brings out a late failure, such as a full disk, before the check.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path);
}

double Track::Peak() const {
    double peak = 0;
    for (const Samples& channel : _channels) {
        for (const double sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

}  // namespace synth
