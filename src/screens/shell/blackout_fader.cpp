/*
 * Drives one full-screen image for two uses: the fade to black around a scene load, and short
 * coloured flashes. `_switching` keeps them apart: while it is set, `GoToScene` and both flashes
 * do nothing. A switch runs as a routine that darkens, waits for the load and then clears again.
 */
#include "screens/shell/blackout_fader.hpp"

#include "engine/scene/scenes.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_tweens.hpp"

using namespace engine;

namespace {

constexpr Color kClearBlack{0, 0, 0, 0};
constexpr Color kAppleGreen{97 / 255.0F, 216 / 255.0F, 63 / 255.0F};
constexpr float kFlashOutSeconds = 0.05F;

}  // namespace

DESCRIBE(BlackoutFader) {
    FIELDS(image, timeFade);
    STATE(_switching);
    OPERATIONS(GoToScene);
}

void BlackoutFader::OnStart() { GetObject().KeepAcrossScenes(); }

void BlackoutFader::GoToScene(std::string name) {
    // A call during a switch is dropped, not queued, so its scene name is lost.
    if (!_switching) StartRoutine(Switch(std::move(name)));
}

Routine BlackoutFader::Switch(std::string name) {
    SetSwitching(true);
    // A switch that follows another closely darkens from where that one had got to, without a blink.
    KillTweens(*image);
    image->color = kClearBlack.WithAlpha(image->color.a);
    // The fade's frames have time to spare, and the scene's first frame has none.
    Service<Scenes>().Prepare(name);
    const Tween fadeOut = TweenFade(*image, 1, timeFade).SetUnscaled();
    // The tween handle turns false once the fade has ended, so the load starts behind full black.
    co_await Until([fadeOut] { return !fadeOut; });
    co_await Service<Scenes>().LoadAsync(name).Done();
    // Input returns before the picture has cleared, so a new switch may begin during this last
    // fade and take over its alpha.
    SetSwitching(false);
    TweenFade(*image, 0, timeFade).SetUnscaled();
}

void BlackoutFader::SetSwitching(bool switching) {
    _switching = switching;
    image->raycastTarget = switching;
}

void BlackoutFader::ReplaceSceneVoid(std::string name) { Service<Scenes>().LoadAsync(std::move(name)); }

void BlackoutFader::Flash() { FlashIn(Color().WithAlpha(0.8F), 0.1F); }

void BlackoutFader::FlashApple() { FlashIn(kAppleGreen.WithAlpha(0.5F), 0.05F); }

void BlackoutFader::FlashIn(Color peak, float seconds) {
    // The next line makes the image transparent, which in the middle of a switch would uncover the
    // scene.
    if (_switching) return;
    image->color = peak.WithAlpha(0);
    Sequence(*image).Append(TweenFade(*image, peak.a, seconds)).Append(TweenFade(*image, 0, kFlashOutSeconds));
}
