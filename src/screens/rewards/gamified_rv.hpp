#pragma once

#include "engine/scene/component.hpp"

#include <vector>

namespace engine {
class Button;
class Label;
}  // namespace engine

class BonusRVLabelScript;
class MainUi;

/// The multiplier wheel of the new end screen. An arrow swings over a row of multipliers; the player stops it for a
/// video or takes the plain reward, and either way the wheel leaves the end screen.
class GamifiedRV : public engine::Component {
public:
    REFLECT(GamifiedRV, engine::Component)

    void Show();
    void Hide();
    void BonusButtonTapped();
    void CancelButtonTapped();
    void LeaveScreen();
    /// From the tap on the bonus button to the end of its video.
    bool IsWaitingForVideo() const;

    std::vector<engine::Handle<BonusRVLabelScript>> labels;
    engine::Handle<BonusRVLabelScript> currentBonus;
    /// The bonus button.
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Label> buttonLabel;
    engine::Handle<engine::Label> noThanksLabel;
    engine::Handle<engine::Label> cashClientLabel;
    /// All that is seen of the wheel.
    engine::Handle<engine::Object> parent;
    /// The end screen's continue button.
    engine::Handle<engine::Object> closeButton;
    /// The phase of the swing and its rate, in degrees.
    float angle = 0;
    float speed = 0;
    engine::Handle<engine::Object> arrow;
    bool clickable = false;
    engine::Handle<::MainUi> MainUi;
    engine::Handle<engine::Object> m_clientCash;

private:
    void OnStart() override;
    void OnUpdate() override;

    void PointAt(float arrowAngle);
    void OnRVDone(bool success);
};
