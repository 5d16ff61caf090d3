/*
 * Adds one debug shift, shared for the run, to the device's UTC clock.
 */
#include "publisher/trusted_time.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/runtime.hpp"

using namespace engine;

namespace Zarnik::Utils::TrustedTime {
namespace {

constexpr double kSecondsPerHour = 3600;

struct Shift {
    std::int64_t seconds = 0;
    bool used = false;
};

}  // namespace

std::int64_t Timestamp() { return static_cast<std::int64_t>(Service<Clock>().UtcNow()) + Service<Shift>().seconds; }

bool DebugUsed() { return Service<Shift>().used; }

void DEBUG_addTime(double seconds) {
    auto& shift = Service<Shift>();
    // The cast drops each call's fraction toward zero: two calls with 0.6 add nothing.
    shift.seconds += static_cast<std::int64_t>(seconds);
    shift.used = true;
}

void DEBUG_addHours(int hours) { DEBUG_addTime(hours * kSecondsPerHour); }

// The shift goes, but `used` becomes true: a reset counts as use.
void DEBUG_resetTime() { Service<Shift>() = {.seconds = 0, .used = true}; }

}  // namespace Zarnik::Utils::TrustedTime
