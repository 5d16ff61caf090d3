#pragma once

#include "instruments.hpp"
#include "track.hpp"

#include <span>

namespace synth {

/// The recipe of one short sound. The tuned ones keep to C major, the key of the music under them.
struct Effect {
    const char* file;
    double peakDecibels;  // the more often a sound is heard, the quieter it is
    void (*play)(Track&, Dice&);
};

std::span<const Effect> Effects();

}  // namespace synth
