/*
 * Reads the player's name, level and region on waking, and on request polls an address until one
 * call succeeds. A missing name is first stored as the default, so later readers of the preference
 * find it too.
 */
#include "screens/race/player_info.hpp"

#include "engine/core/saturate.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/http.hpp"
#include "engine/platform/stores.hpp"
#include "engine/scene/templates.hpp"
#include "screens/race/rivals.hpp"

using namespace engine;

namespace {

constexpr const char* kNameKey = "PlayerName";
constexpr const char* kDefaultName = "Player32293";
constexpr float kRetrySeconds = 4;

}  // namespace

DESCRIBE(PlayerInfo) {
    FIELDS(countryCode, flagPool, countryLookupUrl);
    STATE(playerName, playerLevel, countryName, noConnection);
    OPERATIONS(StartDetectCountry);
}

void PlayerInfo::OnWake() {
    auto& preferences = Service<Preferences>();
    if (preferences.GetString(kNameKey).empty()) preferences.SetString(kNameKey, kDefaultName);
    playerName = preferences.GetString(kNameKey);
    // The level is one more than the stored number; saturating keeps the largest int from
    // overflowing.
    playerLevel = SaturatingAdd(preferences.GetInt("PlayerLevel"), 1);
    countryName = Service<Device>().region;
    if (!flagPool.empty()) flags = LoadRecord<Rivals>(flagPool).flags;
    noConnection = false;
}

void PlayerInfo::StartDetectCountry() {
    if (!countryLookupUrl.empty()) StartRoutine(DetectCountry());
}

Routine PlayerInfo::DetectCountry() {
    try {
        co_await Service<Http>().Send({.url = countryLookupUrl});
    } catch (const HttpError&) {
        noConnection = true;
        // C++ does not allow co_await in a handler, so the retry is scheduled and starts a new
        // routine.
        Invoke(&PlayerInfo::StartDetectCountry, kRetrySeconds);
    }
}
