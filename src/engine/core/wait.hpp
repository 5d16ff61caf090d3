#pragma once

#include <functional>

namespace engine {

/// Something a routine or a task waits for with `co_await`. It is tested at once and then once a frame.
struct [[nodiscard]] Wait {
    std::function<bool()> isOver;
};

Wait NextFrame();
/// Both last until the next frame at least.
Wait Seconds(double scaledSeconds);
Wait RealSeconds(double seconds);
inline Wait Until(std::function<bool()> condition) { return {std::move(condition)}; }

}  // namespace engine
