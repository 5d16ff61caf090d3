/*
 * Appends lines to a file and, when the next would pass the limit, first cuts the file to its
 * newest whole lines.
 */
#include "publisher/local/journal.hpp"

#include "engine/platform/files.hpp"

using namespace engine;

namespace Brelkit::Local {
namespace {

std::string LastLines(const std::string& text, std::size_t room) {
    if (text.size() <= room) return text;
    // The search starts one byte before the tail, so a line beginning exactly there survives:
    // "ab\ncd\n" with room for 3 keeps "cd\n".
    const std::size_t cut = text.find('\n', text.size() - room - 1);
    return cut == std::string::npos ? std::string() : text.substr(cut + 1);
}

}  // namespace

void Journal::Append(std::string_view line) {
    const std::string entry = std::string(line) + '\n';
    const std::size_t half = _limit / 2;
    if (entry.size() > half) return;
    if (!_size) _size = Files::Read(_path).value_or("").size();
    if (*_size + entry.size() > _limit) {
        const std::string kept = LastLines(Files::Read(_path).value_or(""), half);
        Files::Write(_path, kept);
        _size = kept.size();
    }
    Files::Append(_path, entry);
    *_size += entry.size();
}

}  // namespace Brelkit::Local
