/*
 * Turns game starts, game ends and exceptions into events and appends them to a journal as JSON
 * lines. They all go through one tracking method, which checks the consent, reports to the
 * activity feed and then writes. The counters and the current level go to the preferences outside
 * that check.
 */
#include "publisher/local/analytics.hpp"

#include "engine/core/activity.hpp"
#include "engine/core/log_feed.hpp"
#include "engine/core/saturate.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"
#include "publisher/analytics_storage_helper.hpp"
#include "publisher/local/consent.hpp"
#include "publisher/trusted_time.hpp"

using namespace engine;

namespace Brelkit::Local {
namespace {

using Counters = AdditionalAnalyticsStorageHelper;

void Count(std::string_view key) {
    auto& preferences = Service<Preferences>();
    // At the largest integer the counter stays where it is instead of overflowing.
    preferences.SetInt(key, SaturatingAdd(preferences.GetInt(key), 1));
}

Properties Joined(Properties first, const Properties& second) {
    // Nothing looks for duplicates, so a name found in both lists appears twice, the event's own
    // value first.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Json LineOf(const Analytics::Event& event) {
    Json line = Json::Object{
        {"time", Zarnik::Utils::TrustedTime::Timestamp()}, {"name", event.name}, {"properties", event.properties}};
    // Context, type and providers are left out of the line when empty, so a reader must treat them
    // as optional.
    if (!event.context.empty()) line.Set("context", event.context);
    if (!event.type.empty()) line.Set("type", event.type);
    if (!event.providers.empty()) line.Set("providers", ToJson(event.providers));
    return line;
}

}  // namespace

void Analytics::Track(const Event& event) {
    if (!kAnalyticsConsent.IsGranted()) return;
    Service<Activity>().Report({"analytics", event.name, event.properties});
    Write(event);
}

void Analytics::ReportException(std::string_view message) {
    Track({.name = "exception", .properties = {{"message", message}}});
}

void Analytics::WatchForExceptions() { Service<LogFeed>().onException.Add({this, &Analytics::ReportException}); }

void Analytics::GameStarted(const Internal::Analytics::GameStartedParameters& game) {
    // Holding the scene's lifetime instead of a flag lets the game end with its scene, without a
    // call from anyone.
    _game = LifetimeOf(&Service<World>().ActiveScene());
    Service<Preferences>().SetString(Counters::kLevelKey, game.level);
    Track({"game_started", Joined({{"level", game.level}}, game.eventProperties), game.eventContextProperties});
}

void Analytics::GameFinished(const Internal::Analytics::GameFinishedParameters& game) {
    // Dropped first, so the game no longer counts as running while its end is being recorded.
    _game = {};
    Count(Counters::kGameCountKey);
    const Properties outcome{{"level", game.level},
                             {"levelDefinitionID", game.levelDefinitionID},
                             {"status", game.status},
                             {"score", game.score},
                             {"gameEndReason", game.gameEndReason}};
    Track({"game_finished", Joined(outcome, game.eventProperties), game.eventContextProperties});
}

void Analytics::RewardedVideoShown() { Count(Counters::kRewardedCountKey); }

bool Analytics::IsGameRunning() const { return _game.IsAlive(); }

void Analytics::Write(const Event& event) {
    const std::string& folder = Service<Application>().dataFolder;
    if (folder.empty()) return;
    // The journal is made at the first write, once a data folder is known, and is kept from then
    // on.
    if (!_journal) _journal.emplace(fmt::format("{}/{}", folder, kFileName), kFileLimit);
    // Only the first failure is logged, but each later event still tries to write.
    try {
        _journal->Append(LineOf(event).Dump());
    } catch (const std::runtime_error& error) {
        // A full disk is no reason to stop the game, nor to fill its log.
        if (!std::exchange(_hasWarned, true)) Log::Warning("Could not record {}: {}", event.name, error.what());
    }
}

}  // namespace Brelkit::Local
