#pragma once

#include "track.hpp"

#include <random>
#include <string_view>

// The voices. Each returns one note that starts and ends in silence and peaks near 1.
namespace synth {

/// The seeded source of noise and of a player's small unevenness. It avoids the standard
/// distributions, whose results differ between libraries.
class Dice {
public:
    double Between(double low, double high);

private:
    std::mt19937 _generator{20240611};  // NOLINT(cert-msc32-c,cert-msc51-cpp): the output must repeat
};

/// The frequency of a note such as "A4", "F#5" or "Bb2".
double Pitch(std::string_view note);

Samples Marimba(double hertz);
Samples Kalimba(double hertz);
Samples Chime(double hertz, double ringSeconds = 1.2);
Samples Pluck(double hertz, double heldSeconds);
Samples Bass(double hertz, double heldSeconds);
Samples Pad(double hertz, double heldSeconds);

/// A knock on a wooden block or a hollow box.
Samples Knock(double hertz, double ringSeconds);

/// A tone that glides as it dies: downwards a thud, upwards a bubble.
Samples Glide(double fromHertz, double toHertz, double seconds);

/// Noise through a moving band: air, paper, a shaker, a saw's teeth.
struct Hiss {
    double fromHertz = 1000;
    double toHertz = 1000;
    double seconds = 0.1;
    double swell = 0.05;   // the share of its length that it takes to reach its loudest
    double sharpness = 1;  // of the band
    double raspHertz = 0;  // chops the noise this many times a second
};
Samples Noise(const Hiss& hiss, Dice& dice);

}  // namespace synth
