/*
 * Reads memory, language and region once in `Detect`, and the state of the network on demand in
 * `IsOnline`. Until `Detect` has run, the network counts as up and the system is not asked.
 */
#include "engine/platform/device.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/runtime.hpp"

#include <SDL.h>
#include <ifaddrs.h>
#include <langinfo.h>
#include <net/if.h>

#include <clocale>
#include <cstdlib>

namespace engine {
namespace {

constexpr double kNetworkCheckSeconds = 2;

bool IsAnyNetworkUp() {
    ifaddrs* first = nullptr;
    // When the system cannot answer, the device counts as online.
    if (getifaddrs(&first) != 0) return true;
    bool up = false;
    for (const ifaddrs* link = first; link != nullptr; link = link->ifa_next) {
        const int family = link->ifa_addr != nullptr ? link->ifa_addr->sa_family : AF_UNSPEC;
        const bool hasAddress = family == AF_INET || family == AF_INET6;
        // The link must be running and not be the loopback, which has both flags and so fails the
        // comparison.
        up = up || (hasAddress && (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING);
    }
    freeifaddrs(first);
    return up;
}

std::string_view MessagesLocale() {
    // The first one that is set and not empty wins. `LANGUAGE` may hold a list such as "de:en",
    // whose tail is cut off at the colon later.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

// Empty for a locale without a country, such as "C".
std::string RegionOfLocale() {
    const locale_t locale = newlocale(LC_ADDRESS_MASK, "", nullptr);
    if (locale == nullptr) return {};
    std::string region = nl_langinfo_l(_NL_ADDRESS_COUNTRY_AB3, locale);
    freelocale(locale);
    // Anything but three letters is dropped, and the default region stays.
    return region.size() == 3 && region[0] != ' ' ? region : std::string();
}

}  // namespace

void Device::Detect() {
    memoryMb = SDL_GetSystemRAM();
    SetLanguageFromLocale(MessagesLocale());
    if (std::string found = RegionOfLocale(); !found.empty()) region = std::move(found);
    _watchesNetwork = true;
}

void Device::SetLanguageFromLocale(std::string_view locale) {
    // "pt_BR.UTF-8" becomes "pt_BR" and then "pt"; without a separator the whole name is kept.
    const std::string_view name = locale.substr(0, locale.find_first_of(".@:"));
    const std::string_view code = name.substr(0, name.find('_'));
    if (code == "zh") {
        language = name == "zh_TW" || name == "zh_HK" || name == "zh_MO" ? "zh-Hant" : "zh-Hans";
    } else {
        // "C", an empty name and three-letter codes all end up as "en".
        language = code.size() == 2 ? code : "en";
    }
}

bool Device::IsOnline() const {
    const double now = Service<Clock>().RealTime();
    if (_watchesNetwork && now >= _nextNetworkCheck) {
        _networkUp = IsAnyNetworkUp();
        _nextNetworkCheck = now + kNetworkCheckSeconds;
    }
    // Flight mode is applied after the stored answer, so switching it takes effect at once.
    return _networkUp && !_flightMode;
}

}  // namespace engine
