/*
 * Takes an ad button through idle, loading, showing and error. A click tries for an ad at once,
 * and if there is none a coroutine goes on asking behind a spinner. Both kinds of ad report to
 * _OnRVCompleted, which makes the button idle and then calls the owner, whereas a failed search
 * returns to idle without that call. While idle, OnUpdate counts down to one report that the
 * button was shown, and each return to idle arms that report again.
 */
#include "screens/rewards/rv_button.hpp"

#include "engine/core/clock.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/image.hpp"
#include "foundation/sound/ui_sound.hpp"
#include "publisher/brelkit.hpp"

using namespace engine;
using Status = RVButton::RVButtonStatusEnum;

DESCRIBE(RVButton) {
    FIELDS(button, rvType, spinnerTemplate, errorSignTemplate, fsAlwaysReplacesRV, canDowngradeToFs, loadingImageScale,
           loadingImageAchor, loadingImageRotationSpeed, reattemptDelay, reattemptNb, errorStateDuration,
           delayToConfirmButtonShown);
    STATE(status, _buttonLoadingRV, _currentReattempt, _RVShownConfirmCountdown, _RVButtonShownEventSent);
    OPERATIONS(OnClick);
}

void RVButton::OnStart() { button->clicked.Add({this, &RVButton::OnClick}); }

void RVButton::OnUpdate() {
    const float delta = Service<Clock>().Delta();
    if (status == Status::RVLoading) {
        Object& spinner = _buttonLoadingRV->GetObject();
        spinner.SetLocalRotation(spinner.LocalRotation() * FromEuler({0, 0, delta * loadingImageRotationSpeed}));
    }
    if (status != Status::Idle || _RVButtonShownEventSent) return;
    _RVShownConfirmCountdown -= delta;
    if (_RVShownConfirmCountdown >= 0) return;
    _RVButtonShownEventSent = true;
    Brelkit::OnRewardedVideoButtonShown(rvType);
}

void RVButton::OnDisable() {
    // An ad that is already showing will complete all the same.
    if (status == Status::RVShowing) return;
    // The routine is stopped before the reset; left running, it could still show an ad or an error
    // for a button that has been switched off.
    _retry.Stop();
    BecomeIdle();
}

void RVButton::OnClick() {
    if (status != Status::Idle || TryShowPreferredAd()) return;
    ShowSpinner();
    _retry = StartRoutine(Retry());
}

bool RVButton::TryShowPreferredAd() {
    // With this flag rewarded videos are not tried at all, even when no interstitial is available.
    if (fsAlwaysReplacesRV) return TryShowInterstitial("FS_AlwaysReplaces_");
    if (!Brelkit::IsRewardedVideoAvailable()) return false;
    // Set before the call, because the ad may complete inside it. Set afterwards, it would
    // overwrite the idle state and the button would ignore all later clicks.
    status = Status::RVShowing;
    Brelkit::ShowRewardedVideo({this, &RVButton::_OnRVCompleted}, rvType);
    return true;
}

bool RVButton::TryShowInterstitial(std::string_view placementPrefix) {
    if (!Brelkit::IsInterstitialAvailable()) return false;
    status = Status::RVShowing;
    // An interstitial cannot be left early, so whatever it reports the player has done their part.
    Brelkit::ShowInterstitial({this, [this](bool) { _OnRVCompleted(true); }}, /*ignoreConditions=*/true,
                              std::string(placementPrefix) + rvType);
    return true;
}

Routine RVButton::Retry() {
    status = Status::RVLoading;
    _currentReattempt = 0;
    // Each round waits before it asks, as the click has just asked in vain. The defaults of 8
    // tries at 0.25 seconds give up after about two seconds.
    while (_currentReattempt < reattemptNb) {
        ++_currentReattempt;
        co_await Seconds(reattemptDelay);
        if (TryShowPreferredAd() || (canDowngradeToFs && TryShowInterstitial("FS_Downgrade_"))) co_return;
    }
    _errorSign = Instantiate(errorSignTemplate, &button->GetObject());
    status = Status::RVError;
    PlayUiSound(UiSound::Error);
    co_await Seconds(errorStateDuration);
    BecomeIdle();
}

void RVButton::ShowSpinner() {
    // Created on first use, then only hidden and shown again.
    if (!_buttonLoadingRV) {
        const Handle<Object> spinner = Instantiate(spinnerTemplate, &button->GetObject());
        spinner->SetLocalScale(loadingImageScale);
        spinner->SetAnchoredPosition(loadingImageAchor);
        _buttonLoadingRV = spinner->Get<Image>();
    }
    _buttonLoadingRV->GetObject().SetActive(true);
}

void RVButton::_OnRVCompleted(bool success) {
    // Idle comes before the callback, so an owner that reacts by clicking again or disabling the
    // button does not meet the showing state.
    BecomeIdle();
    onRVCompleteCallBack(success);
}

void RVButton::BecomeIdle() {
    if (_errorSign) _errorSign->Destroy();
    if (_buttonLoadingRV) _buttonLoadingRV->GetObject().SetActive(false);
    status = Status::Idle;
    RearmShownReport();
}

void RVButton::RearmShownReport() {
    _RVShownConfirmCountdown = delayToConfirmButtonShown;
    _RVButtonShownEventSent = false;
}
