/*
 * Turns named calls into sound events whose addresses come from a `SoundEventTable`. The one-shot
 * calls go through `PlayOnce`, which reads the SFX option at that moment. The music calls go
 * through `PlayBackground`, which replaces the single background instance and sets its volume from
 * the Music option. Selection and ball-break sounds carry a pitch from one play to the next, so
 * their methods change the object.
 */
#pragma once

#include "engine/audio/sound_event.hpp"
#include "engine/scene/component.hpp"
#include "foundation/sound/sound_event_table.hpp"

namespace Game {
// A forward declaration is enough for the handle here; the options themselves are read in the
// .cpp.
class SettingsManager;
}

/// The meta-game's sound events and the music, following the player's options. The first copy lives across scene
/// loads, and later ones destroy their objects.
class EventAudioManager : public engine::Component {
public:
    REFLECT(EventAudioManager, engine::Component)

    static engine::Handle<EventAudioManager> Instance() { return *_instance; }

    bool IsSoundOn() const;
    bool IsMusicOn() const;
    /// Nothing to do: each play reads the option.
    void ToggleSound() {}
    // Re-reads the option and does not flip it, so the option has to be changed before this call.
    void ToggleMusic() { UpdateBackgroundEvent(); }
    void UpdateBackgroundEvent();

    // This and the plain calls below do nothing when their table entry is empty or SFX is off.
    void PlayShootBallEvent() const { PlayOnce(table.ShootBallEvent); }
    void PlayBoosterButtonClickEvent() const { PlayOnce(table.BoosterButtonClickEvent); }
    void PlayRocketPlacementEvent() const { PlayOnce(table.RocketPlacementEvent); }
    void PlayRocketPopEvent() const { PlayOnce(table.RocketPopEvent); }
    void PlayRocketFeverEvent() const { PlayOnce(table.RocketFeverEvent); }
    void PlayBombPlacementEvent() const { PlayOnce(table.BombPlacementEvent); }
    void PlayBombPopEvent() const { PlayOnce(table.BombPopEvent); }
    void PlaySwapEvent() const { PlayOnce(table.SwapEvent); }
    void PlayWinEvent() const { PlayOnce(table.WinEvent); }
    void PlayStarCollectEvent() const { PlayOnce(table.StarCollectEvent); }
    void PlayLeaderboardScrollEvent() const { PlayOnce(table.LeaderboardScrollEvent); }
    void PlayLeaderboardScrollStopEvent() const { PlayOnce(table.LeaderboardScrollStopEvent); }
    void PlayLeaderboardStarEvent() const { PlayOnce(table.LeaderboardStarEvent); }
    void PlayBoxBreakEventLegacy() const { PlayOnce(table.BoxBreakEventLegacy); }
    void PlayDropEventLegacy() const { PlayOnce(table.DropEventLegacy); }
    void PlaySwapEventLegacy() const { PlayOnce(table.SwapEventLegacy); }
    void PlayCoinEventLegacy() const { PlayOnce(table.CoinEventLegacy); }
    void PlayClaimEventLegacy() const { PlayOnce(table.ClaimEventLegacy); }
    void PlayScrollEventLegacy() const { PlayOnce(table.ScrollEventLegacy); }
    void PlayLevelCompleteEventLegacy() const { PlayOnce(table.LevelCompleteEventLegacy); }
    void PlayPiggyBankEventLegacy() const { PlayOnce(table.PiggyBankEventLegacy); }
    void PlayPiggyCoinEventLegacy() const { PlayOnce(table.PiggyCoinEventLegacy); }
    void PlayFortuneWheelEventLegacy() const { PlayOnce(table.FortuneWheelEventLegacy); }

    // Passes both numbers to the event as the parameters "melody_number" and "link_number", and
    // places it at the given point.
    void PlayLinkEvent(int melodyIndex, int ballCount, engine::Vec3 spatializationPoint) const;
    void PlayBurstEvent(int ballCount, engine::Vec3 spatializationPoint) const;
    /// Each select raises the pitch of the next, and each deselect lowers it.
    void PlaySelectEventLegacy();
    void PlayDeselectEventLegacy();
    // Selection has no timer as breaks have, so its pitch stays where the last select or deselect
    // left it until this is called.
    void ResetSelectionPitch() { SelectionPitch = SELECTION_INITIAL_PITCH; }
    /// Breaks in quick succession rise in pitch.
    void PlayBallBreakEventLegacy();
    // Also run by the timer that `PlayBallBreakEventLegacy` sets.
    void ResetBreakPitch() { BreakPitch = BREAK_INITIAL_PITCH; }

    // Takes the place of the legacy music, since both share one instance.
    void PlayInGameBackgroundEvent() { PlayBackground(table.InGameBackgroundEvent); }
    void StopInGameBackgroundEvent();
    void PlayBackgroundEventLegacy() { PlayBackground(table.BackgroundEventLegacy); }

    // Filled through reflection as a field, and read at each play, so a changed entry counts from
    // the next play on.
    SoundEventTable table;

private:
    // The first select after a reset sounds at this pitch, the second at 0.9.
    static constexpr float SELECTION_INITIAL_PITCH = 0.8F;
    static constexpr float BREAK_INITIAL_PITCH = 0.8F;
    using SetUp = engine::FunctionRef<void(engine::SoundEventInstance&)>;

    void OnWake() override;
    // The legacy music is the first to play; in-game music has to be asked for.
    void OnStart() override { PlayBackgroundEventLegacy(); }

    /// False, without calling `setUp`, when the event is unset or sound is off.
    bool PlayOnce(const std::string& event, SetUp setUp = [](engine::SoundEventInstance&) {}) const;
    /// Plays at the pitch, then moves the pitch on.
    bool PlayStepping(const std::string& event, float& pitch, float step) const;
    void PlayBackground(const std::string& event);

    static inline engine::RunLocal<engine::Handle<EventAudioManager>> _instance;
    // Injected, and used without a check for none.
    engine::Handle<Game::SettingsManager> _settingsManager;
    float SelectionPitch = SELECTION_INITIAL_PITCH;
    float BreakPitch = BREAK_INITIAL_PITCH;
    // Must be a member: later volume changes and stops act on this same instance.
    engine::SoundEventInstance BackgroundEventInstance;
};
