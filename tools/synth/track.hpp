#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace synth {

constexpr int kSampleRate = 32000;

/// One channel of sound, full scale at 1.
using Samples = std::vector<double>;

std::size_t SampleCount(double seconds);
double SecondsAt(std::size_t sample);

/// The mixing desk: notes are laid on it, then it is given a room, finished and written.
class Track {
public:
    enum class Layout { Mono, Stereo };

    explicit Track(Layout layout = Layout::Mono);

    /// Pan runs from -1 (left) to 1 and means nothing on a mono track.
    void Add(double seconds, const Samples& sound, double gain = 1, double pan = 0);

    /// Adds a damped reverberation that dies away in `decaySeconds`.
    void AddRoom(double amount, double decaySeconds);

    /// Folds whatever rings on past `seconds` onto the start, so that the end runs into it unbroken.
    void CloseLoop(double seconds);

    /// Cuts the inaudible tail and fades the last moment to nothing.
    void TrimTail();

    void Normalise(double peakDecibels);

    /// Writes 16-bit PCM. Throws when the file cannot be written.
    void WriteWav(const std::string& path) const;

private:
    double Peak() const;

    std::vector<Samples> _channels;
};

}  // namespace synth
