#pragma once

#include "publisher/brelkit.hpp"
#include "publisher/local/journal.hpp"

namespace Brelkit::Local {

/// Analytics events and exception reports, as JSON lines in the data folder, and the SDK's counters. A service.
/// Without the player's consent only the counters are kept.
class Analytics : public engine::Tracked {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    static constexpr std::size_t kFileLimit = std::size_t{256} * 1024;

    struct Event {
        std::string name;
        Properties properties;
        Properties context;
        std::string type;
        std::vector<AnalyticsProvider> providers;
    };

    void Track(const Event& event);
    void ReportException(std::string_view message);
    /// From now on also reports each exception that the frame catches.
    void WatchForExceptions();

    void GameStarted(const Internal::Analytics::GameStartedParameters& game);
    void GameFinished(const Internal::Analytics::GameFinishedParameters& game);
    void RewardedVideoShown();
    /// A game has started, and has neither finished nor been left with its scene.
    bool IsGameRunning() const;

private:
    void Write(const Event& event);

    std::optional<Journal> _journal;
    bool _hasWarned = false;
    engine::Lifetime _game;
};

}  // namespace Brelkit::Local
