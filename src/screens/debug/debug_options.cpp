/*
 * Makes the debug panel's list of named actions and carries them out. `Entries` ties each name to
 * a method of the object it is called on, and adds the hacks while a level's scene is there. The
 * object holds no state of its own: the methods act directly on the clock, the ads, the sound, the
 * stores, the flags or the event centre.
 */
#include "screens/debug/debug_options.hpp"

#include "engine/core/runtime.hpp"
#include "engine/platform/stores.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/clock/tick.hpp"
#include "foundation/events/event_center.hpp"
#include "foundation/sound/event_audio_manager.hpp"
#include "publisher/brelkit.hpp"
#include "publisher/trusted_time.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "puzzle/splitting/clickable_split.hpp"
#include "puzzle/splitting/split_items_manager.hpp"

using namespace engine;
namespace TrustedTime = Zarnik::Utils::TrustedTime;

namespace {

constexpr int kHoursPerDay = 24;
constexpr float kCompletedRatio = 0.8F;
constexpr float kNextLevelDelay = 1;

RunLocal<DebugOptions> current;

// The controller can be asked at any time; its handle to the level's scene tells whether there is
// a level.
bool IsInPuzzle() { return static_cast<bool>(GameplayController::instance().sceneData); }

}  // namespace

DebugOptions& DebugOptions::Current() { return *current; }

std::vector<DebugOptions::Entry> DebugOptions::Entries() {
    const auto button = [](std::string category, std::string name, std::function<void()> press) {
        return Entry{std::move(category), std::move(name), std::move(press), {}};
    };
    // The actions capture `this`, so no entry may be pressed after this object is gone.
    std::vector<Entry> entries{
        button(TRUSTEDTIME, "ResetToNow", [this] { ResetToNow(); }),
        button(TRUSTEDTIME, "AddOneDay", [this] { AddOneDay(); }),
        button(TRUSTEDTIME, "AddOneHour", [this] { AddOneHour(); }),
        button(TRUSTEDTIME, "MinusOneHour", [this] { MinusOneHour(); }),
        button("Remote Config", "BkDebugger", [this] { BkDebugger(); }),
        button("Ads", "ShowInterstitial", [this] { ShowInterstitial(); }),
        button("Ads", "ShowRewardedVideo", [this] { ShowRewardedVideo(); }),
        button("Settings", "ToggleSound", [this] { ToggleSound(); }),
        button("Settings", "ToggleMusic", [this] { ToggleMusic(); }),
        button("Data", "ResetPreferences", [this] { ResetPreferences(); }),
    };
    // Tested once, as the list is made. A list from before a level lacks the hacks, and one from
    // during it keeps them afterwards, so ask again whenever the scene changes.
    if (IsInPuzzle()) {
        entries.push_back(button("Hacks", "CompleteLevel", [this] { CompleteLevel(); }));
        entries.push_back(button("Hacks", "NextLevel", [this] { NextLevel(); }));
        // Both functions read the flag when they are called, so the switch also follows a change
        // made elsewhere. A press sets the opposite of what holds at that moment.
        entries.push_back(Entry{"Hacks", "OldLevelEnd", [this] { SetOldLevelEnd(!OldLevelEnd()); },
                                [this] { return OldLevelEnd(); }});
        entries.push_back(button("Hacks", "EnableSplitButton", [this] { EnableSplitButton(); }));
    }
    return entries;
}

void DebugOptions::ResetToNow() { TrustedTime::DEBUG_resetTime(); }

void DebugOptions::AddOneDay() { TrustedTime::DEBUG_addHours(kHoursPerDay); }

void DebugOptions::AddOneHour() { TrustedTime::DEBUG_addHours(1); }

void DebugOptions::MinusOneHour() { TrustedTime::DEBUG_addHours(-1); }

void DebugOptions::ShowInterstitial() {
    // Without an interstitial ready, the press does nothing.
    if (Brelkit::IsInterstitialAvailable(true)) Brelkit::ShowInterstitial({}, false, "");
}

void DebugOptions::ShowRewardedVideo() { Brelkit::ShowRewardedVideo({}, "SRRV"); }

void DebugOptions::ToggleSound() {
    // There may be no audio manager yet, and then the press has no effect.
    if (const auto audio = EventAudioManager::Instance()) audio->ToggleSound();
}

void DebugOptions::ToggleMusic() {
    if (const auto audio = EventAudioManager::Instance()) audio->ToggleMusic();
}

void DebugOptions::ResetPreferences() {
    // Two separate stores, and both have to go: the odds of a VIP customer, for one, are kept in
    // the preferences and would survive a wipe of the save file alone.
    Service<Preferences>().DeleteAll();
    Service<SaveFile>().DeleteAll();
}

void DebugOptions::CompleteLevel() {
    // The empty handle means that no item stands behind this report, so a listener must test it
    // before use.
    EventCenter::Broadcast(EGameEvent::UpdateUiProgressBar, true, kCompletedRatio, true, Handle<ItemData>());
}

void DebugOptions::NextLevel() {
    // The callback captures nothing, so it does not matter whether the panel or this object is
    // still there when the delay of 1 s is over. The event goes out even if the level has been
    // left by then.
    Tick::AddCallback([] { EventCenter::Broadcast(EGameEvent::Scene_Clearance); }, kNextLevelDelay);
}

bool DebugOptions::OldLevelEnd() const { return PreLoader::abTestsConfig->OldLevelEnd; }

// Written into the shared flags themselves, so all code that reads the flag from now on sees the
// change; what has read it before is not told.
void DebugOptions::SetOldLevelEnd(bool on) { PreLoader::abTestsConfig->OldLevelEnd = on; }

void DebugOptions::EnableSplitButton() {
    // Acts only if there is a split manager, whose `clickable3dRef` must be set by then.
    if (const auto splitting = SplitItemsManager::Instance()) splitting->clickable3dRef->ShowCharacter();
}
