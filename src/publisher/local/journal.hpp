#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Brelkit::Local {

/// A file of lines that never outgrows its limit: when it would, the older half goes.
class Journal {
public:
    Journal(std::string path, std::size_t limit) : _path(std::move(path)), _limit(limit) {}

    /// Throws `Files::Error`. A line longer than half the limit is dropped.
    void Append(std::string_view line);

private:
    std::string _path;
    std::size_t _limit;
    std::optional<std::size_t> _size;
};

}  // namespace Brelkit::Local
