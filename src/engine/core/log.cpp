/*
 * Sends each line to a colour console on standard error and, once a run exists, to its feed as
 * well. Failures take the same path: a guarded call catches the exception, which becomes an error
 * line and then raises the feed's count and its own event.
 */
#include "engine/core/log.hpp"

#include "engine/core/log_feed.hpp"
#include "engine/core/runtime.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <cstdio>

namespace engine {
namespace {

spdlog::logger& Console() {
    static spdlog::logger console = [] {
        // Built directly, the logger is not in spdlog's registry, so spdlog::get does not find it.
        spdlog::logger made("snugload", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%^[%l]%$ %v");
        return made;
    }();
    return console;
}

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
        case LogLevel::Off: break;
    }
    return spdlog::level::off;
}

std::string MessageOf(const std::exception_ptr& error) {
    try {
        // Rethrowing is how the type is recovered, so the pointer must hold an exception.
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // The text goes in as a finished message, so braces in it are not read as format fields.
    Console().log(ConsoleLevel(level), spdlog::string_view_t(text.data(), text.size()));
    if (!Runtime::Exists()) return;
    auto* feed = Runtime::Current().Find<LogFeed>();
    if (feed == nullptr) return;
    if (!feed->onLine.IsEmpty()) {
        // The console level plays no part here: a debug line hidden there is still raised.
        feed->onLine.Raise(level, text);
    } else if (level >= LogLevel::Warning && feed->unheard.size() < LogFeed::kMostUnheard) {
        feed->unheard.emplace_back(level, text);
    }
}

void Log::SetConsoleLevel(LogLevel level) { Console().set_level(ConsoleLevel(level)); }

void ReportException(std::string_view where, const std::exception_ptr& error) noexcept {
    try {
        const std::string line = fmt::format("Exception in {}: {}", where, MessageOf(error));
        Log::Write(LogLevel::Error, line);
        if (!Runtime::Exists()) return;
        auto& feed = Service<LogFeed>();
        // Counted before the event, so a listener sees a count that includes this exception.
        ++feed.exceptionCount;
        feed.onException.Raise(line);
    } catch (...) {
        std::fputs("An exception could not be reported\n", stderr);
    }
}

bool Guarded(std::string_view where, FunctionRef<void()> code) noexcept {
    try {
        code();
        return true;
    } catch (...) {
        ReportException(where, std::current_exception());
        return false;
    }
}

}  // namespace engine
