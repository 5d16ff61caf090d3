#pragma once

#include "track.hpp"

namespace synth {

/// A minute of easy-going music in C major whose end runs into its start.
Track MusicLoop();

}  // namespace synth
