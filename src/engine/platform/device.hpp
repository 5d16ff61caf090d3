#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What the game may know about the machine. A service.
///
/// It starts as one fixed, ordinary device, so that tests and scripted runs are the same everywhere; only a run with a
/// player calls `Detect`. The screen is `kScreenSize`, all of it safe, and the time zone is the `Clock`'s.
class Device {
public:
    /// Replaces the fixed facts with this machine's.
    void Detect();
    /// Takes the language from a POSIX locale name such as "pt_BR.UTF-8".
    void SetLanguageFromLocale(std::string_view locale);

    /// Whether any network is up; that says nothing about what can be reached through it.
    bool IsOnline() const;
    /// Like a phone's flight mode: the device is offline, and HTTP exchanges fail.
    void SetFlightMode(bool on) { _flightMode = on; }
    bool InFlightMode() const { return _flightMode; }

    int memoryMb = 8192;
    /// ISO 639-1, such as "en" or "de"; Chinese is "zh-Hans" or "zh-Hant".
    std::string language = "en";
    /// ISO 3166-1, three letters.
    std::string region = "USA";

private:
    bool _flightMode = false;
    bool _watchesNetwork = false;
    /// Asking the system is too slow for every frame, so an answer serves for a while.
    mutable bool _networkUp = true;
    mutable double _nextNetworkCheck = 0;
};

}  // namespace engine
