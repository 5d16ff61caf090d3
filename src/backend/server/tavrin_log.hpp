#pragma once

#include "engine/core/reflect.hpp"
#include "engine/core/runtime.hpp"

#include <string>
#include <string_view>

/// The backend's log: the engine's, behind a level of its own and the prefix "[Tavrin] ". No line may hold a token,
/// a password, a key or the device id.
namespace Zarnik::Tavrin::Server::TavrinLog {

enum class LogLevel { Info, Warning, Error, None };
ENUM_NAMES(LogLevel, Info, Warning, Error, None)

inline const engine::RunLocal<LogLevel> logLevel;

void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

/// The log has no colours, so the text comes back as it is.
inline std::string GetColoredText(std::string text, std::string_view /*color*/) { return text; }

/// All that can be said of a failure: an error reply with its two statuses, anything else by its message.
std::string Describe(const std::exception& failure);

}  // namespace Zarnik::Tavrin::Server::TavrinLog
