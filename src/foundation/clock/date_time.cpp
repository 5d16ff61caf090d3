/*
 * Keeps a date as a count of milliseconds from the first day of year 1, and converts it to and
 * from clock seconds, text and JSON. Clock readings pass through FromUnixSeconds and then
 * AddSeconds, which holds the count inside the range. Parse checks shape and ranges before it
 * builds a value, and the JSON reader turns its empty answer into an error. ToString writes text
 * that Parse reads back to the same millisecond.
 */
#include "foundation/clock/date_time.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/runtime.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>

using namespace engine;
namespace chrono = std::chrono;

namespace {

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// The end is exclusive: the largest count is one less, 9999-12-31T23:59:59.999.
constexpr chrono::milliseconds kWholeRange = chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay;

DateTime FromUnixSeconds(double seconds) {
    // Shifts from the Unix epoch to year 1, so 0 seconds gives 1970-01-01T00:00:00.
    return DateTime().AddSeconds(chrono::duration<double>(-kFirstDay.time_since_epoch()).count() + seconds);
}

// The cast matters because isdigit is undefined for negative char values.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

DateTime DateTime::Now() { return FromUnixSeconds(Service<Clock>().LocalNow()); }

DateTime DateTime::UtcNow() { return FromUnixSeconds(Service<Clock>().UtcNow()); }

DateTime DateTime::AddSeconds(double seconds) const {
    const double sum = static_cast<double>(_milliseconds) + seconds * 1000;
    DateTime later;
    later._milliseconds = std::llround(std::clamp(sum, 0.0, static_cast<double>(kWholeRange.count() - 1)));
    return later;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00T00:00:00";
    // A '0' in the shape stands for any digit, and other characters must match exactly. Text
    // shorter than the shape fails too, so the numbers below are read from digits only.
    const auto fits = [](char c, char shape) { return shape == '0' ? IsDigit(c) : c == shape; };
    if (!std::ranges::equal(text.substr(0, kShape.size()), kShape, fits)) return std::nullopt;
    const auto number = [&](std::size_t at, std::size_t digits) {
        return std::stoi(std::string(text.substr(at, digits)));
    };

    const chrono::year_month_day date = chrono::year(number(0, 4)) / number(5, 2) / number(8, 2);
    const chrono::hours hour(number(11, 2));
    const chrono::minutes minute(number(14, 2));
    const chrono::seconds second(number(17, 2));
    // ok() refuses days such as February 30, and the next test refuses year 0. A second of 60 is
    // refused as well.
    if (!date.ok() || date < kFirstDay || hour.count() > 23 || minute.count() > 59 || second.count() > 59) {
        return std::nullopt;
    }

    DateTime parsed;
    parsed._milliseconds = chrono::milliseconds(chrono::sys_days(date) - kFirstDay + hour + minute + second).count();
    if (text.substr(kShape.size()).starts_with('.')) {
        // ".25" adds 200 + 50. From the fourth digit on the weight is 0, so ".2509" also gives
        // 250.
        std::int64_t weight = 100;
        for (std::size_t at = kShape.size() + 1; at < text.size() && IsDigit(text[at]); ++at, weight /= 10) {
            parsed._milliseconds += (text[at] - '0') * weight;
        }
    }
    // Whatever follows is ignored, and a zone shifts nothing: 12:00:00+02:00 stays 12:00:00.
    return parsed;
}

std::string DateTime::ToString() const {
    const auto moment = kFirstDay + chrono::milliseconds(_milliseconds);
    const auto day = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(day);
    const chrono::hh_mm_ss time(moment - day);
    const std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                         static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                         time.hours().count(), time.minutes().count(), time.seconds().count());
    // Three digits keep the place value: 5 milliseconds are written ".005".
    return time.subseconds().count() == 0 ? text : fmt::format("{}.{:03}", text, time.subseconds().count());
}

void engine::Codec<DateTime>::Read(const Json& json, DateTime& date, const ReadOptions&) {
    const std::optional<DateTime> parsed = DateTime::Parse(json.AsString());
    // Thrown before the assignment, so a bad text leaves the old date as it was.
    if (!parsed) throw JsonError("expected a date");
    date = *parsed;
}
