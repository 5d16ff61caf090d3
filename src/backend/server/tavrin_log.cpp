#include "backend/server/tavrin_log.hpp"

#include "backend/transport/api_response_exception.hpp"
#include "engine/core/log.hpp"

namespace Zarnik::Tavrin::Server::TavrinLog {
namespace {

void Write(LogLevel level, engine::LogLevel severity, std::string_view message) {
    if (*logLevel <= level) engine::Log::Write(severity, fmt::format("[Tavrin] {}", message));
}

}  // namespace

void LogInfo(std::string_view message) { Write(LogLevel::Info, engine::LogLevel::Info, message); }

void LogWarning(std::string_view message) { Write(LogLevel::Warning, engine::LogLevel::Warning, message); }

void LogError(std::string_view message) { Write(LogLevel::Error, engine::LogLevel::Error, message); }

std::string Describe(const std::exception& failure) {
    const auto* reply = dynamic_cast<const ::Tavrin::ApiResponseException*>(&failure);
    return reply != nullptr ? reply->ToString() : failure.what();
}

}  // namespace Zarnik::Tavrin::Server::TavrinLog
