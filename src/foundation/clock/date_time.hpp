#pragma once

#include "engine/core/value_type.hpp"

#include <compare>
#include <cstdint>

/// A date and time of day without a zone, to the millisecond, from year 1 to 9999. The smallest one at first.
class DateTime {
public:
    /// From the run's clock.
    static DateTime Now();
    static DateTime UtcNow();
    static constexpr DateTime MinValue() { return {}; }
    /// Reads ISO 8601 ("2027-01-01T12:00:00.250"), passing over a zone at its end. Nothing if it is no date.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;

    /// Stops at the ends of the range.
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(_milliseconds - earlier._milliseconds) / 1000;
    }
    friend auto operator<=>(DateTime, DateTime) = default;

private:
    std::int64_t _milliseconds = 0;
};

template <>
struct engine::Codec<DateTime> {
    static void Read(const Json& json, DateTime& date, const ReadOptions& options);
    static Json Write(const DateTime& date) { return date.ToString(); }
};
