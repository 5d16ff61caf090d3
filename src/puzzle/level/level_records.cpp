/*
 * Turns the texts inside level rows into values and back. Both parsers cut the text with SplitText
 * and read the pieces through WholeNumbers, so one malformed field gives nothing at all and not a
 * half-read value.
 */
#include "puzzle/level/level_records.hpp"

#include "puzzle/truck/truck_sizing.hpp"

#include <fmt/core.h>

#include <charconv>
#include <span>

using namespace engine;

namespace {

constexpr std::size_t kEntryNumbers = 5;

/// Empty when any field is not a whole number.
std::vector<int> WholeNumbers(std::span<const std::string> fields) {
    std::vector<int> numbers;
    for (const std::string& field : fields) {
        const char* end = field.data() + field.size();
        // A zero is appended and then overwritten in place. The test of `stop` refuses "3x", which
        // from_chars alone would read as 3; an empty field fails with an error.
        const auto [stop, error] = std::from_chars(field.data(), end, numbers.emplace_back());
        if (error != std::errc() || stop != end) return {};
    }
    return numbers;
}

}  // namespace

std::optional<LevelEntry> LevelEntry::Parse(std::string_view text) {
    const std::vector<std::string> fields = SplitText(text, '_');
    // The id comes before the five numbers, so six fields are the least, and further ones are
    // ignored. "7_1_0_2_0_1" gives id "7", cell (1, 0, 2), spin 0 and fixed 1.
    if (fields.size() <= kEntryNumbers) return std::nullopt;
    const std::vector<int> numbers = WholeNumbers(std::span(fields).subspan(1, kEntryNumbers));
    if (numbers.empty()) return std::nullopt;
    return LevelEntry{fields[0], {numbers[0], numbers[1], numbers[2]}, numbers[3], numbers[4]};
}

std::string LevelEntry::ToString() const {
    return fmt::format("{}_{}_{}_{}_{}_{}", id, cell.x, cell.y, cell.z, spin, fixed);
}

std::optional<Int3> ParseTruckSize(std::string_view text) {
    const std::vector<int> numbers = WholeNumbers(SplitText(text, '_'));
    if (numbers.size() != 3) return std::nullopt;
    const Int3 size(numbers[0], numbers[1], numbers[2]);
    if (!IsTruckSize(size)) return std::nullopt;
    return size;
}

std::string TruckSizeText(Int3 size) { return fmt::format("{}_{}_{}", size.x, size.y, size.z); }

std::vector<std::string> SplitText(std::string_view text, char separator) {
    // Starts with one field, so an empty text gives one empty field and "a," gives "a" and an
    // empty one.
    std::vector<std::string> fields(1);
    for (const char letter : text) {
        if (letter == separator) {
            fields.emplace_back();
        } else {
            fields.back() += letter;
        }
    }
    return fields;
}
