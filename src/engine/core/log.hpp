#pragma once

#include "engine/core/function_ref.hpp"

#include <fmt/core.h>

#include <exception>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Off };

/// The log goes to standard error and to the run's `LogFeed`. Main thread only.
namespace Log {

void Write(LogLevel level, std::string_view text);
/// Lines below this level stay off standard error; the feed still gets them. Info at first.
void SetConsoleLevel(LogLevel level);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// Logs "Exception in <where>: <message>" as an error and counts it in the run's `LogFeed`.
void ReportException(std::string_view where, const std::exception_ptr& error) noexcept;

/// Runs game code on behalf of the frame: an exception is reported and goes no further. False if one was.
bool Guarded(std::string_view where, FunctionRef<void()> code) noexcept;

}  // namespace engine
