#pragma once

#include <functional>
#include <string>
#include <vector>

/// What the debug panel offers, by category: shifts of the trusted clock, test ads, the sound switches, a wipe of all
/// that is stored, and hacks on the level in play. One for the run; only a debug run shows it.
class DebugOptions {
public:
    static constexpr const char* TRUSTEDTIME = "TrustedTime";

    struct Entry {
        std::string category;
        std::string name;
        std::function<void()> press;
        /// A switch's state; empty for a button.
        std::function<bool()> isOn;
    };

    static DebugOptions& Current();

    /// The hacks only where there is a level for them to act on.
    std::vector<Entry> Entries();

    void ResetToNow();
    void AddOneDay();
    void AddOneHour();
    void MinusOneHour();
    void BkDebugger() {}
    void ShowInterstitial();
    void ShowRewardedVideo();
    void ToggleSound();
    void ToggleMusic();
    /// The stores only: what is in memory stays until the next launch.
    void ResetPreferences();
    /// Reports a truck that may be finished, 0.8 full and over the roof.
    void CompleteLevel();
    /// Wins the level a second later.
    void NextLevel();
    /// Chooses the old or the new end of a level, for the rest of the run.
    bool OldLevelEnd() const;
    void SetOldLevelEnd(bool on);
    void EnableSplitButton();
};
