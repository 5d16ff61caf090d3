/*
 * Draws the ranks of a climb and keeps the race week in the preferences. The climb functions only
 * compute, and the caller saves their result; BeginWeek and DrawBotStars write the preferences
 * themselves. WeekEnd returns nothing until a valid end is stored, which is how a caller sees that
 * a week must begin.
 */
#include "screens/race/race_rules.hpp"

#include "engine/core/random.hpp"
#include "engine/core/runtime.hpp"
#include "engine/platform/stores.hpp"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>

using namespace engine;

namespace {

/// Both ends included.
struct Span {
    int least;
    int most;
};

constexpr int kRestartBelowRank = 100;
constexpr Span kRestartRank{80, 149};
constexpr Span kPlacesGained{40, 59};
constexpr int kManyStars = 9;
constexpr Span kPlacesGainedWithManyStars{80, 109};
constexpr int kBonusPlaces = 52;
constexpr int kRedrawBelowRank = 50;
constexpr Span kRedrawnRank{30, 54};
constexpr std::array<Span, 4> kBotStars{{{50, 99}, {200, 249}, {280, 319}, {350, 399}}};

constexpr const char* kWeekEndKey = "WeeklyLBTime";
constexpr int kWeekFlags = 6;
constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kWeek = 7 * kDay;

// A moment is stored as a signed 64-bit number: the bits 1 and 0, which mark a local time, and below them the UTC
// moment in ticks of 100 ns since the year 1.
constexpr std::uint64_t kLocalMark = 1ULL << 63U;
constexpr std::uint64_t kTickBits = (1ULL << 62U) - 1;
constexpr std::uint64_t kTicksPerMillisecond = 10'000;
/// The end of the year 9999.
constexpr std::uint64_t kLastTick = 3'155'378'975'999'999'999;

// Range leaves out its upper end, so one is added to include the largest value.
int Draw(Span span) { return Service<Random>().Range(span.least, span.most + 1); }

// A rank under 50, zero and negative ones included, is replaced by one from 30 to 54: 60 less the
// bonus of 52 is 8, so it is redrawn.
int KeepOffThePodium(int rank) { return rank < kRedrawBelowRank ? Draw(kRedrawnRank) : rank; }

std::string Encode(DateTime utc) {
    const auto milliseconds = static_cast<std::uint64_t>(std::llround(utc.SecondsSince(DateTime::MinValue()) * 1000));
    // The mark is the sign bit, so the stored number is negative.
    return std::to_string(static_cast<std::int64_t>(kLocalMark | milliseconds * kTicksPerMillisecond));
}

std::optional<DateTime> Decode(const std::string& text) {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    // An empty text passes this test, as the parse stops at its end, and so does a number too
    // large for 64 bits. Both leave the number at 0, which the mark check below rejects.
    if (std::from_chars(text.data(), end, number).ptr != end) return std::nullopt;
    const auto bits = static_cast<std::uint64_t>(number);
    const std::uint64_t ticks = bits & kTickBits;
    if (bits - ticks != kLocalMark || ticks > kLastTick) return std::nullopt;
    const std::uint64_t milliseconds = ticks / kTicksPerMillisecond;
    return DateTime::MinValue().AddSeconds(static_cast<double>(milliseconds) / 1000);
}

}  // namespace

RaceRules::Climb RaceRules::DrawClimb(int savedRank, int stars) {
    // A saved rank of 130 with 5 stars climbs 40 to 59 places, to between 90 and 71.
    const int from = savedRank < kRestartBelowRank ? Draw(kRestartRank) : savedRank;
    const int gained = Draw(stars >= kManyStars ? kPlacesGainedWithManyStars : kPlacesGained);
    return {from, KeepOffThePodium(from - gained)};
}

int RaceRules::DrawBonusRank(int rank) { return KeepOffThePodium(rank - kBonusPlaces); }

std::optional<DateTime> RaceRules::WeekEnd() { return Decode(Service<Preferences>().GetString(kWeekEndKey)); }

void RaceRules::BeginWeek() {
    auto& preferences = Service<Preferences>();
    preferences.SetString(kWeekEndKey, Encode(DateTime::UtcNow().AddSeconds(kWeek)));
    for (int flag = 0; flag < kWeekFlags; ++flag) preferences.SetInt(fmt::format("Player_LB5_flag{}", flag), 0);
}

std::string RaceRules::CountdownText(double secondsLeft) {
    const auto left = static_cast<std::int64_t>(secondsLeft);
    // The two largest units are shown and the rest is cut off: 93784 s gives 1d 2h, and 7384 s
    // gives 2h 3m.
    if (left >= kDay) return fmt::format("{}d {}h ", left / kDay, left % kDay / kHour);
    if (left >= kHour) return fmt::format("{}h {}m ", left / kHour, left % kHour / kMinute);
    return fmt::format("{}m {}s", left / kMinute, left % kMinute);
}

void RaceRules::DrawBotStars(int bot) {
    if (bot < 1 || bot > std::ssize(kBotStars)) return;
    Service<Preferences>().SetInt(fmt::format("Player_LB5_Stars{}", bot), Draw(kBotStars[bot - 1]));
}
