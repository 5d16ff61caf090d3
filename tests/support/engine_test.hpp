#pragma once

#include "engine/core/function_ref.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {

inline void PrintTo(const Json& json, std::ostream* out) { *out << json.Dump(); }

/// Records the current run's log. An error that the test has not taken fails it when this is destroyed.
class LogCapture : public Tracked {
public:
    LogCapture();
    ~LogCapture() override;

    /// Every line so far, of any level.
    const std::vector<std::string>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const;
    /// Accepts the errors that contain the text, and counts them.
    int TakeErrors(std::string_view text = {});

private:
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
};

/// A fresh run without a window, stepped by hand at 60 frames a second.
class EngineTest : public testing::Test {
protected:
    static void Step(int frames = 1);
    static void Advance(double seconds);
    /// Steps until the condition holds; false if it does not within the limit.
    static bool StepUntil(FunctionRef<bool()> condition, double limitSeconds = 10);
    /// Serves an asset from memory.
    static void Provide(std::string_view address, std::string content);

    Runtime runtime;
    LogCapture log;
};

}  // namespace engine
