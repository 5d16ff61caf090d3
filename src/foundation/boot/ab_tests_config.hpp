#pragma once

#include "engine/core/reflect.hpp"

/// The remote flags that choose the game's variant. The field names are the keys of the remote record; the run's
/// copy is `PreLoader::abTestsConfig`.
struct ABTestsConfig {
    std::string ABname = "Default";
    /// The lowest level id at which interstitials show.
    int MinLevelBeforeFirstFSAd = 0;
    bool AdBeforeEndGameUIEnabled = true;
    bool AdBeforeEndGameUI_ignoreConditions = false;
    bool AdAfterEndGameUIEnabled = false;
    bool AdAfterEndGameUI_ignoreConditions = false;
    bool AdWhenDroppingObjectEnabled = false;
    float AdWhenDroppingObject_MinLevelCompletion = 0.6F;
    int AdWhenDroppingObject_MaximumAdCountInLevel = 5;
    bool AdAtReset_ignoreConditions = false;
    bool Onboarding = false;
    bool OnboardingHard = false;
    bool AlternativeControls = false;
    bool CarDiversity = false;
    /// Customers offer the levels.
    bool ClientFeature = true;
    /// Free customer skips before one costs a video.
    int ClientSkipRV = 4;
    bool UseRvForClient = true;
    bool RotateButton = false;
    bool SplittableItems = false;
    /// The button that takes an item back out is always offered.
    bool CancelButtonAllTime = false;
    bool OldLevelEnd = true;
    bool NewAppRaterPlacement = false;
    float NewAppRaterPercent = 0.6F;
    bool BetterControls = false;
    /// The menu, the saga map, boosters and the race.
    bool GameMeta = false;
    /// Home decoration and golden items.
    bool HouseBuildMeta = false;
    /// The default of the vibration option; not 0 is on.
    int Haptic = 1;
    /// The truck-skin shop.
    bool UseShop = false;
    /// The controls in which every touch begins as a shelf scroll.
    bool AddRemoveItem = false;
    /// The alternative customer card.
    bool ClientFeatureUIReTake = false;

    RECORD(ABTestsConfig, ABname, MinLevelBeforeFirstFSAd, AdBeforeEndGameUIEnabled, AdBeforeEndGameUI_ignoreConditions,
           AdAfterEndGameUIEnabled, AdAfterEndGameUI_ignoreConditions, AdWhenDroppingObjectEnabled,
           AdWhenDroppingObject_MinLevelCompletion, AdWhenDroppingObject_MaximumAdCountInLevel,
           AdAtReset_ignoreConditions, Onboarding, OnboardingHard, AlternativeControls, CarDiversity, ClientFeature,
           ClientSkipRV, UseRvForClient, RotateButton, SplittableItems, CancelButtonAllTime, OldLevelEnd,
           NewAppRaterPlacement, NewAppRaterPercent, BetterControls, GameMeta, HouseBuildMeta, Haptic, UseShop,
           AddRemoveItem, ClientFeatureUIReTake)
};

/// The remote settings of the video that skips a level. "FS" is a full-screen ad, an interstitial.
struct SkipLevelRVConfig {
    bool enabled = true;
    /// Seconds into a level before the button shows.
    float delayToDisplaySkipRV = 45;
    bool alwaysUseFS = false;
    bool canDowngradeToFS = false;

    RECORD(SkipLevelRVConfig, enabled, delayToDisplaySkipRV, alwaysUseFS, canDowngradeToFS)
};

namespace AdPlacements {

inline constexpr const char* AdBeforeEndGameUI = "AdBeforeEndGameUI";
inline constexpr const char* AdAfterEndGameUI = "AdAfterEndGameUI";
inline constexpr const char* AdWhenDroppingObject = "AdWhenDroppingObject";
inline constexpr const char* SkipLevelRV = "SkipLevelRV";
inline constexpr const char* AdATResetLevel = "AdATResetLevel";

}  // namespace AdPlacements
