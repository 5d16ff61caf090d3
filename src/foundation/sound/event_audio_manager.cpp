/*
 * Builds a fresh instance for each one-shot event and keeps one lasting instance for the music.
 * `PlayOnce` is the gate for the one-shots, and `PlayStepping` adds a pitch that moves with each
 * sound actually played. The options come from the injected settings manager, which must be there
 * before anything is played.
 */
#include "foundation/sound/event_audio_manager.hpp"

#include "engine/scene/object.hpp"
#include "foundation/options/settings_manager.hpp"

using namespace engine;
using Option = Game::SettingsManager::Option;

namespace {

constexpr float kPitchStep = 0.1F;
constexpr float kBreakResetSeconds = 0.2F;

}  // namespace

DESCRIBE(EventAudioManager) {
    FIELDS(table);
    STATE(SelectionPitch, BreakPitch);
    INJECTED(_settingsManager);
}

void EventAudioManager::OnWake() {
    // A later copy leaves before `_instance` is touched, so the first one stays shared.
    if (Instance()) {
        SetEnabled(false);
        GetObject().Destroy();
        return;
    }
    *_instance = this;
    GetObject().KeepAcrossScenes();
}

bool EventAudioManager::IsSoundOn() const { return _settingsManager->Get(Option::SFX); }

bool EventAudioManager::IsMusicOn() const { return _settingsManager->Get(Option::Music); }

// Muting sets the volume to 0 and does not stop the music, so unmuting needs no new start.
void EventAudioManager::UpdateBackgroundEvent() { BackgroundEventInstance.SetVolume(IsMusicOn() ? 1 : 0); }

bool EventAudioManager::PlayOnce(const std::string& event, SetUp setUp) const {
    if (event.empty() || !IsSoundOn()) return false;
    SoundEventInstance instance(event);
    // The set-up runs before the start and is not kept, so callers may capture locals by
    // reference.
    setUp(instance);
    instance.Start();
    return true;
}

bool EventAudioManager::PlayStepping(const std::string& event, float& pitch, float step) const {
    // `std::exchange` hands over the old pitch and stores the next. At 0.8 a select sounds at 0.8
    // and leaves 0.9; a deselect then sounds at 0.9 and leaves 0.8. A muted play leaves the pitch
    // alone.
    return PlayOnce(event,
                    [&](SoundEventInstance& instance) { instance.SetPitch(std::exchange(pitch, pitch + step)); });
}

void EventAudioManager::PlayLinkEvent(int melodyIndex, int ballCount, Vec3 spatializationPoint) const {
    PlayOnce(table.LinkEvent, [&](SoundEventInstance& instance) {
        instance.SetParameter("melody_number", static_cast<float>(melodyIndex));
        instance.SetParameter("link_number", static_cast<float>(ballCount));
        // The position is relative to this object.
        instance.SetPosition(spatializationPoint - GetObject().Position());
    });
}

void EventAudioManager::PlayBurstEvent(int ballCount, Vec3 spatializationPoint) const {
    PlayOnce(table.BurstEvent, [&](SoundEventInstance& instance) {
        instance.SetParameter("link_number", static_cast<float>(ballCount));
        instance.SetPosition(spatializationPoint - GetObject().Position());
    });
}

void EventAudioManager::PlaySelectEventLegacy() { PlayStepping(table.SelectEventLegacy, SelectionPitch, kPitchStep); }

void EventAudioManager::PlayDeselectEventLegacy() {
    PlayStepping(table.DeselectEventLegacy, SelectionPitch, -kPitchStep);
}

void EventAudioManager::PlayBallBreakEventLegacy() {
    if (!PlayStepping(table.BallBreakEventLegacy, BreakPitch, kPitchStep)) return;
    // Each audible break restarts the wait, so the pitch falls back 0.2 seconds after the last
    // one, not the first.
    CancelInvoke(&EventAudioManager::ResetBreakPitch);
    Invoke(&EventAudioManager::ResetBreakPitch, kBreakResetSeconds);
}

void EventAudioManager::StopInGameBackgroundEvent() {
    // Without an in-game event, whatever music is playing was started by another event, and goes
    // on.
    if (!table.InGameBackgroundEvent.empty()) BackgroundEventInstance.Stop();
}

void EventAudioManager::PlayBackground(const std::string& event) {
    // An unset event leaves the current music playing.
    if (event.empty()) return;
    BackgroundEventInstance.Stop();
    BackgroundEventInstance = SoundEventInstance(event);
    // The volume comes first, so that muted music is not heard for an instant.
    UpdateBackgroundEvent();
    BackgroundEventInstance.Start();
}
