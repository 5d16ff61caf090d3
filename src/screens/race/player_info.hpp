#pragma once

#include "engine/ui/sprite.hpp"
#include "foundation/singletons/singleton_mb.hpp"

/// Who the player is, as the menu's rank list knows them. Read when it wakes.
class PlayerInfo : public SingletonMB<PlayerInfo> {
public:
    REFLECT(PlayerInfo, SingletonMB<PlayerInfo>)

    /// Asks `countryLookupUrl` until it answers, every few seconds; the answer is not used. Without an address, which
    /// only a setting gives, nothing is asked.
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
    std::string countryLookupUrl;

private:
    void OnWake() override;
    engine::Routine DetectCountry();
};
