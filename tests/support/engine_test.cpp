/*
 * Steps a run by counted frames, not by the clock, and sorts its log lines as they come: every
 * line into one list, errors also into a second that the test can empty.
 */
#include "engine_test.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/core/frame_loop.hpp"
#include "engine/core/log_feed.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / FrameLoop::kDefaultStep)); }

// The predicate keeps only a view, so the text must outlive it. An empty text is found in every
// line, so TakeErrors without an argument takes all errors.
auto Containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

LogCapture::LogCapture() {
    Log::SetConsoleLevel(LogLevel::Warning);
    const auto record = [this](LogLevel level, std::string_view text) {
        _lines.emplace_back(text);
        if (level == LogLevel::Error) _errors.emplace_back(text);
    };
    auto& feed = Service<LogFeed>();
    // Lines logged before this capture come first, and the exchange empties the feed's list so
    // that they are not taken twice.
    for (const auto& [level, text] : std::exchange(feed.unheard, {})) record(level, text);
    feed.onLine.Add({this, record});
}

LogCapture::~LogCapture() {
    for (const std::string& error : _errors) ADD_FAILURE() << "Unexpected error: " << error;
}

bool LogCapture::Contains(std::string_view text) const { return std::ranges::any_of(_lines, Containing(text)); }

int LogCapture::TakeErrors(std::string_view text) { return static_cast<int>(std::erase_if(_errors, Containing(text))); }

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) Service<FrameLoop>().Step();
}

void EngineTest::Advance(double seconds) { Step(FramesIn(seconds)); }

// The condition is asked again on return, so it must still hold when asked twice; a limit of 0
// takes no step.
bool EngineTest::StepUntil(FunctionRef<bool()> condition, double limitSeconds) {
    for (int left = FramesIn(limitSeconds); left > 0 && !condition(); --left) Step();
    return condition();
}

void EngineTest::Provide(std::string_view address, std::string content) {
    Service<AssetFolder>().Provide(address, std::move(content));
}

}  // namespace engine
