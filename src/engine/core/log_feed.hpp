#pragma once

#include "engine/core/event.hpp"
#include "engine/core/log.hpp"

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The run's log as events, for tests and crash reports.
struct LogFeed {
    /// How many of the lines before the first listener are kept.
    static constexpr std::size_t kMostUnheard = 100;

    Event<LogLevel, std::string_view> onLine;
    /// The warnings and errors from before anyone listened, such as those of opening the saves, for a listener
    /// that can only come once the run is up.
    std::vector<std::pair<LogLevel, std::string>> unheard;
    /// The line of each exception that the frame caught.
    Event<std::string_view> onException;
    int exceptionCount = 0;
};

}  // namespace engine
