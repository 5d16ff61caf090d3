#pragma once

#include <cstdint>

/// The wall clock that the publisher's services go by. Only the debug shifts part it from the device's.
namespace Zarnik::Utils::TrustedTime {

/// Whole Unix seconds.
std::int64_t Timestamp();
/// Whether a shift has been used in this run.
bool DebugUsed();

/// Moves the clock by the whole seconds of the span.
void DEBUG_addTime(double seconds);
void DEBUG_addHours(int hours);
void DEBUG_resetTime();

}  // namespace Zarnik::Utils::TrustedTime
