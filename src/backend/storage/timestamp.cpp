#include "backend/storage/timestamp.hpp"

#include <cctype>
#include <ctime>

namespace Zarnik::Tavrin::Storage {

std::optional<std::int64_t> ParseRfc3339(const std::string& text) {
    std::tm time{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    if (rest == nullptr) return std::nullopt;
    if (*rest == '.') {
        ++rest;
        while (std::isdigit(static_cast<unsigned char>(*rest)) != 0) ++rest;
    }

    std::tm zone{};
    rest = strptime(rest, "%z", &zone);
    if (rest == nullptr || *rest != '\0') return std::nullopt;

    // A day that its month does not have would run over into the next.
    const int day = time.tm_mday;
    const std::int64_t seconds = timegm(&time);
    if (time.tm_mday != day) return std::nullopt;
    return seconds - zone.tm_gmtoff;
}

}  // namespace Zarnik::Tavrin::Storage
