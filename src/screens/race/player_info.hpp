#pragma once

#include "engine/ui/sprite.hpp"
#include "foundation/singletons/singleton_mb.hpp"

/// Who the player is, as the menu's rank list knows them. Read when it wakes.
class PlayerInfo : public SingletonMB<PlayerInfo> {
public:
    REFLECT(PlayerInfo, SingletonMB<PlayerInfo>)

    /// Asks `countryLookupUrl` until it answers, every few seconds; the answer is not used.
    void StartDetectCountry();

    std::string playerName;
    int playerLevel = 0;
    /// Three letters, from the device's region.
    std::string countryName;
    std::string countryCode;
    std::vector<engine::Sprite> flags;
    bool noConnection = true;
    /// The address of the `Rivals` whose flags it offers.
    std::string flagPool;
    /// An IP-geolocation service that answers a GET with JSON. A setting, so that a test can point it elsewhere.
    std::string countryLookupUrl = "https://ipapi.co/json/";

private:
    void OnWake() override;
    engine::Routine DetectCountry();
};
