/*
 * Swings an arrow along a sine, lights the label under it and offers the end-of-game coins times
 * that label's multiplier in return for a video. Show resets the swing, and OnUpdate moves it for
 * as long as the parent object is active. A tap freezes the arrow, so the bonus on display is the
 * one that OnRVDone applies. Accepted or declined, the wheel leaves through LeaveScreen, with the
 * amount held in MainUi's endGameGoldCount.
 */
#include "screens/rewards/gamified_rv.hpp"

#include "engine/core/clock.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "publisher/brelkit.hpp"
#include "screens/hud/main_ui.hpp"
#include "screens/rewards/bonus_rv_label_script.hpp"
#include "screens/rewards/coin_text.hpp"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kSwingSpeed = 180;
constexpr float kSwingDegrees = 60;

}  // namespace

DESCRIBE(GamifiedRV) {
    FIELDS(labels, button, buttonLabel, noThanksLabel, cashClientLabel, parent, closeButton, arrow, MainUi,
           m_clientCash);
    STATE(currentBonus, angle, speed, clickable);
    OPERATIONS(BonusButtonTapped, CancelButtonTapped);
}

void GamifiedRV::OnStart() { m_clientCash->SetActive(true); }

void GamifiedRV::Show() {
    clickable = true;
    button->interactable = true;
    closeButton->SetActive(false);
    angle = 0;
    speed = kSwingSpeed;
    parent->SetActive(true);
    cashClientLabel->text = CoinText(MainUi->endGameGoldCount);
    noThanksLabel->text = "Take it !";
    PointAt(0);
}

void GamifiedRV::Hide() {
    clickable = false;
    parent->SetActive(false);
}

bool GamifiedRV::IsWaitingForVideo() const { return parent->IsActive() && !clickable; }

void GamifiedRV::OnUpdate() {
    if (!parent->IsActive()) return;
    // The angle is a phase, not the tilt: at 180 degrees a second a full swing takes two seconds,
    // and a phase of 90 gives the full tilt of 60.
    angle += speed * Service<Clock>().Delta();
    PointAt(std::sin(glm::radians(angle)) * kSwingDegrees);
}

void GamifiedRV::PointAt(float arrowAngle) {
    arrow->SetLocalEuler({0, 0, arrowAngle});
    const auto found = std::ranges::find_if(labels, [&](const auto& label) { return label->Covers(arrowAngle); });
    // Where two ranges meet, the first label in the list wins. In a gap all labels dim, but
    // currentBonus and the button text keep the last label found.
    const Handle<BonusRVLabelScript> bonus = found == labels.end() ? nullptr : *found;
    for (const auto& label : labels) label->Hilight(label == bonus);
    if (!bonus) return;
    // Only a change of label is felt, not every frame spent on it.
    if (bonus != currentBonus) AudioManager::instance().Haptic(HapticPreset::LightImpact);
    currentBonus = bonus;
    buttonLabel->text = CoinText(bonus->Multiply(MainUi->endGameGoldCount));
}

void GamifiedRV::BonusButtonTapped() {
    if (!clickable) return;
    speed = 0;
    button->interactable = false;
    clickable = false;
    closeButton->SetActive(false);
    // Last, because without a video it completes inside the call.
    Brelkit::ShowRewardedVideo({this, &GamifiedRV::OnRVDone}, "EndMultiply");
}

void GamifiedRV::OnRVDone(bool success) {
    if (success) MainUi->endGameGoldCount = currentBonus->Multiply(MainUi->endGameGoldCount);
    LeaveScreen();
}

void GamifiedRV::CancelButtonTapped() {
    // Ignored after the bonus tap, so the screen cannot be left while the video's result is
    // pending.
    if (clickable) LeaveScreen();
}

void GamifiedRV::LeaveScreen() {
    MainUi->OnEndGameClickBtn(closeButton, {}, {});
    MainUi->UpdateGameInfoLevel();
}
