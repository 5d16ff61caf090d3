#pragma once

#include "foundation/clock/date_time.hpp"

#include <optional>
#include <string>

/// The numbers behind the weekly race. It is simulated: no server is asked, and a win always gains places.
namespace RaceRules {

struct Climb {
    int from = 0;
    int to = 0;
};

/// A player who is near the top starts from further down, so that there is always someone to pass.
Climb DrawClimb(int savedRank, int stars);
/// The rank after the video that doubles the stars.
int DrawBonusRank(int rank);

/// In UTC. None while no week has begun, or when what is stored cannot be read.
std::optional<DateTime> WeekEnd();
/// From now.
void BeginWeek();
/// The two largest units: "2d 3h ", "3h 5m " or "45m 10s".
std::string CountdownText(double secondsLeft);

/// Stores a star total for one of the four pace-setting bots, 1 to 4.
void DrawBotStars(int bot);

}  // namespace RaceRules
