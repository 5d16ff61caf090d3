#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

#include <string>

namespace engine {
class Button;
class Image;
}  // namespace engine

/// A button that shows a rewarded video ("RV") and tells its owner how that went. When none is ready it keeps asking
/// behind a spinner, may settle for an interstitial ("FS"), and gives up with an error sign. Switching its object off
/// abandons the asking.
class RVButton : public engine::Component {
public:
    REFLECT(RVButton, engine::Component)

    enum class RVButtonStatusEnum { Idle, RVLoading, RVShowing, RVError };

    /// Does nothing unless it is idle.
    void OnClick();

    RVButtonStatusEnum status = RVButtonStatusEnum::Idle;
    engine::Handle<engine::Button> button;
    /// The ad placement.
    std::string rvType;
    /// True when the reward is due. Not called when no ad could be found.
    engine::Delegate<void(bool)> onRVCompleteCallBack;
    engine::Handle<engine::Object> spinnerTemplate;
    engine::Handle<engine::Object> errorSignTemplate;
    bool fsAlwaysReplacesRV = false;
    /// While retrying, an interstitial will do.
    bool canDowngradeToFs = false;
    float loadingImageScale = 1;
    engine::Vec2 loadingImageAchor{0.5F};
    /// Degrees a second.
    float loadingImageRotationSpeed = 0.5F;
    float reattemptDelay = 0.25F;
    int reattemptNb = 8;
    float errorStateDuration = 0.5F;
    /// How long it must have been on offer before analytics hears of it.
    float delayToConfirmButtonShown = 0.25F;

private:
    void OnEnable() override { RearmShownReport(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    bool TryShowPreferredAd();
    bool TryShowInterstitial(std::string_view placementPrefix);
    engine::Routine Retry();
    void ShowSpinner();
    void _OnRVCompleted(bool success);
    void BecomeIdle();
    void RearmShownReport();

    engine::Handle<engine::Image> _buttonLoadingRV;
    engine::Handle<engine::Object> _errorSign;
    int _currentReattempt = 0;
    engine::RoutineHandle _retry;
    float _RVShownConfirmCountdown = 0;
    bool _RVButtonShownEventSent = false;
};

ENUM_NAMES(RVButton::RVButtonStatusEnum, Idle, RVLoading, RVShowing, RVError)
