/*
 * Makes notes as plain sample buffers. Most voices are a table of partials, which Ring sums as
 * decaying sines and Shaped then fades at both ends. Glide computes its own wave before Shaped,
 * and Noise sends random numbers through two Band filters and an envelope of its own. The
 * generator inside Dice is the one state that outlives a call.
 */
#include "instruments.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestPartial = 11000;  // Hz; nothing here should glitter
constexpr double kSixtyDecibels = 6.9;     // e to the minus this is a thousandth

/// One way in which a struck body rings.
struct Partial {
    double ratio;
    double gain;
    double ringSeconds;
};

/// From 0 to 1 with no corner at either end, since a corner is heard as a click.
double Ramp(double progress) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(progress, 0.0, 1.0)); }

Samples Shaped(Samples sound, double attackSeconds, double releaseSeconds) {
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // The first and last samples become exactly 0. In a sound shorter than both ramps together
        // they overlap, and it never reaches full level.
        sound[i] *= Ramp(SecondsAt(i) / attackSeconds) * Ramp(SecondsAt(sound.size() - 1 - i) / releaseSeconds);
    }
    return sound;
}

Samples Ring(double hertz, double seconds, const std::vector<Partial>& partials) {
    Samples sound(SampleCount(seconds));
    for (const Partial& partial : partials) {
        // C7 is about 2093 Hz, so a chime on it loses the partial at 5.4 times that, near 11300.
        if (hertz * partial.ratio > kHighestPartial) continue;
        // A partial is 96 dB down after 1.6 times its ring, so computing the rest would add
        // nothing audible.
        const std::size_t audible = std::min(sound.size(), SampleCount(partial.ringSeconds * 1.6));
        for (std::size_t i = 0; i < audible; ++i) {
            const double time = SecondsAt(i);
            const double level = partial.gain * std::exp(-kSixtyDecibels * time / partial.ringSeconds);
            sound[i] += level * std::sin(kTurn * hertz * partial.ratio * time);
        }
    }
    return sound;
}

/// A state-variable band-pass, which stays stable while its centre moves.
class Band {
public:
    double Pass(double input, double hertz, double sharpness) {
        // The centre must stay under half the sample rate, where the tangent runs off to infinity.
        // A sharper band is also louder at its centre, which Noise evens out by dividing by the
        // peak.
        const double gain = std::tan(std::numbers::pi * hertz / kSampleRate);
        const double band = (_first + gain * (input - _second)) / (1 + gain * (gain + 1 / sharpness));
        const double low = _second + gain * band;
        _first = 2 * band - _first;
        _second = 2 * low - _second;
        return band;
    }

private:
    double _first = 0;
    double _second = 0;
};

}  // namespace

double Dice::Between(double low, double high) {
    // Divides the generator's raw number by its largest, so both ends can come up. One call uses
    // up one number.
    return std::lerp(low, high, static_cast<double>(_generator()) / std::mt19937::max());
}

double Pitch(std::string_view note) {
    constexpr std::string_view kLetters = "C D EF G A B";
    constexpr int kConcertA = 4 * 12 + 9;
    // The gaps in kLetters stand for the black keys, so a letter's position is its semitones above
    // C. Bb2 gives 11 + 24 - 1 = 34, which is 23 below A4's 57, hence about 116.5 Hz. The octave
    // must be a single digit at the end.
    int semitone = static_cast<int>(kLetters.find(note.front())) + 12 * (note.back() - '0');
    if (note[1] == '#') ++semitone;
    if (note[1] == 'b') --semitone;
    return 440 * std::exp2((semitone - kConcertA) / 12.0);
}

Samples Marimba(double hertz) {
    // A tuned bar sounds two octaves and then three and a third above its note; short bars die sooner.
    const double ring = 1.5 * std::sqrt(440 / hertz);
    const std::vector<Partial> bar{
        {1, 0.85, ring}, {2, 0.04, ring * 0.4}, {3.99, 0.24, ring * 0.22}, {9.9, 0.05, ring * 0.06}, {0.53, 0.1, 0.04}};
    return Shaped(Ring(hertz, ring, bar), 0.002, 0.05);
}

Samples Kalimba(double hertz) {
    const double ring = 2.6 * std::sqrt(440 / hertz);
    const std::vector<Partial> tine{
        {1, 0.8, ring}, {2, 0.14, ring * 0.6}, {3, 0.05, ring * 0.3}, {5.95, 0.11, 0.16}, {0.41, 0.08, 0.05}};
    return Shaped(Ring(hertz, ring, tine), 0.003, 0.05);
}

Samples Chime(double hertz, double ringSeconds) {
    // The twin a hair above the note makes it shimmer.
    const std::vector<Partial> bell{{1, 0.6, ringSeconds},
                                    {1.003, 0.2, ringSeconds},
                                    {2, 0.12, ringSeconds * 0.6},
                                    {2.76, 0.1, ringSeconds * 0.25},
                                    {5.4, 0.04, ringSeconds * 0.1}};
    return Shaped(Ring(hertz, ringSeconds, bell), 0.0015, 0.03);
}

Samples Pluck(double hertz, double heldSeconds) {
    constexpr int kHarmonics = 12;
    constexpr double kPluckedAt = 0.22;  // of the string's length
    constexpr double kRelease = 0.15;
    std::vector<Partial> string;
    for (int harmonic = 1; harmonic <= kHarmonics; ++harmonic) {
        // Plucking at a point silences the harmonics that stand still there: the ninth gets the
        // sine of 1.98 half turns, almost 0. A negative gain merely flips the wave.
        const double gain = std::sin(std::numbers::pi * harmonic * kPluckedAt) / std::pow(harmonic, 1.5);
        string.push_back({static_cast<double>(harmonic), gain, 2.8 / std::pow(harmonic, 0.85)});
    }
    return Shaped(Ring(hertz, heldSeconds + kRelease, string), 0.004, kRelease);
}

Samples Bass(double hertz, double heldSeconds) {
    // The overtones carry the line on speakers too small for the note itself.
    constexpr double kRelease = 0.1;
    const std::vector<Partial> string{{1, 0.75, 3.6}, {2, 0.36, 2.2}, {3, 0.14, 1.1}, {4, 0.06, 0.6}, {5, 0.02, 0.3}};
    return Shaped(Ring(hertz, heldSeconds + kRelease, string), 0.009, kRelease);
}

Samples Pad(double hertz, double heldSeconds) {
    constexpr double kFade = 0.7;
    constexpr double kRing = 30;
    const std::vector<Partial> reeds{
        {1, 0.6, kRing}, {1.003, 0.2, kRing}, {1.997, 0.12, kRing}, {2.004, 0.06, kRing}, {3, 0.03, kRing}};
    return Shaped(Ring(hertz, heldSeconds + kFade, reeds), kFade, kFade);
}

Samples Knock(double hertz, double ringSeconds) {
    const std::vector<Partial> block{{1, 0.7, ringSeconds},
                                     {1.58, 0.32, ringSeconds * 0.7},
                                     {2.43, 0.2, ringSeconds * 0.45},
                                     {3.71, 0.1, ringSeconds * 0.3},
                                     {5.3, 0.05, ringSeconds * 0.2}};
    return Shaped(Ring(hertz, ringSeconds, block), 0.001, 0.005);
}

Samples Glide(double fromHertz, double toHertz, double seconds) {
    Samples sound(SampleCount(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double progress = SecondsAt(i) / seconds;
        // The phase is summed step by step because the pitch moves; the present pitch times the
        // elapsed time would give a wrong one. The glide is half done after 17% of the length and
        // 98% done at the end.
        phase += kTurn * std::lerp(toHertz, fromHertz, std::exp(-4 * progress)) / kSampleRate;
        sound[i] = (std::sin(phase) + 0.15 * std::sin(2 * phase)) * std::exp(-4.5 * progress);
    }
    return Shaped(sound, 0.003, seconds * 0.3);
}

Samples Noise(const Hiss& hiss, Dice& dice) {
    Samples sound(SampleCount(hiss.seconds));
    Band first;
    Band second;
    double peak = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double progress = SecondsAt(i) / hiss.seconds;
        // Moves by equal ratios, as pitch is heard: from 500 to 2000 Hz it passes 1000 half-way.
        // Both ends must be above 0.
        const double hertz = hiss.fromHertz * std::pow(hiss.toHertz / hiss.fromHertz, progress);
        // Without a rasp the cosine is 1 and so is this; otherwise it swings between 0.2 and 1.
        const double rasp = 0.6 + 0.4 * std::cos(kTurn * hiss.raspHertz * SecondsAt(i));
        // Stays at 1 until the swell is over, then falls to 0 at the end. The envelope divides by
        // swell and by 1 - swell, so swell must lie strictly between 0 and 1.
        const double fall = Ramp((1 - progress) / (1 - hiss.swell));
        const double band = second.Pass(first.Pass(dice.Between(-1, 1), hertz, hiss.sharpness), hertz, hiss.sharpness);
        sound[i] = band * rasp * Ramp(progress / hiss.swell) * fall * fall;
        peak = std::max(peak, std::abs(sound[i]));
    }
    for (double& sample : sound) sample /= peak;
    return sound;
}

}  // namespace synth
