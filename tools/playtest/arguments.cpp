/*
 * Splits a command line into words and reads them as text, numbers, times or points. `_rest` views
 * the text still unread, with no blanks at either end, so an empty view means that nothing is
 * left. The readers advance it through `Word`, except `Rest`, which takes the remainder whole. The
 * view does not own its text, so the line must outlive the object.
 */
#include "playtest/arguments.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace playtest {
namespace {

constexpr std::string_view kSpace = " \t\r";
// Far beyond any sensible point or duration, and still harmless as a float or an int.
constexpr double kLargestNumber = 1e9;

// For text of blanks alone, the first search finds nothing and `min` cuts the prefix to the whole
// size. The second search then gives npos, and npos + 1 wraps to 0, so the result is empty.
std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

}  // namespace

Arguments::Arguments(std::string_view line) : _rest(Trimmed(line)) {}

int Arguments::Count() const {
    int count = 0;
    // Counts on a copy, so the caller's words stay unread.
    for (Arguments left = *this; !left.IsEmpty(); left.Word()) ++count;
    return count;
}

std::string Arguments::Word() {
    if (IsEmpty()) throw std::invalid_argument("an argument is missing");
    const std::string_view word = _rest.substr(0, _rest.find_first_of(kSpace));
    _rest = Trimmed(_rest.substr(word.size()));
    return std::string(word);
}

double Arguments::Number() {
    const std::string word = Word();
    double number = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // "1.5x" fails because parsing stops before its end. The negated comparison also refuses NaN,
    // for which a plain `>` would be false.
    if (error != std::errc() || stop != end || !(std::abs(number) <= kLargestNumber)) {
        throw std::invalid_argument(fmt::format("{} is not a usable number", word));
    }
    return number;
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0) throw std::invalid_argument("a time cannot be negative");
    return seconds;
}

int Arguments::Whole(int min, int max) {
    const double number = Number();
    if (number != std::floor(number) || number < min || number > max) {
        throw std::invalid_argument(fmt::format("expected a whole number from {} to {}", min, max));
    }
    return static_cast<int>(number);
}

engine::Vec2 Arguments::Point() {
    const double x = Number();
    return {x, Number()};
}

std::string Arguments::Rest() { return std::string(std::exchange(_rest, {})); }

}  // namespace playtest
