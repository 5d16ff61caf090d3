#pragma once

#include "engine/core/event.hpp"
#include "engine/core/log.hpp"

namespace engine {

/// The run's log as events, for tests and crash reports.
struct LogFeed {
    Event<LogLevel, std::string_view> onLine;
    /// The line of each exception that the frame caught.
    Event<std::string_view> onException;
    int exceptionCount = 0;
};

}  // namespace engine
