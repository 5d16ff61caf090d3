/*
 * Offers a split for a limited time through a character whose pieces grow into view one after
 * another and shrink away again. `ShowCharacter` stamps the time, `OnUpdate` drains the ring from
 * it, and either the timeout or an outside call leads to `HideCharacter`. A tap is passed to
 * `SplitItemsManager` and does not itself end the offer.
 */
#include "puzzle/splitting/clickable_split.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/wait.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/box_collider.hpp"
#include "engine/ui/image.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "puzzle/level/scene_data.hpp"
#include "puzzle/splitting/split_items_manager.hpp"

using namespace engine;

namespace {

constexpr int kWideTruck = 4;
constexpr float kGrowSeconds = 0.3F;
constexpr float kStepSeconds = 0.1F;
constexpr float kShrinkSeconds = 0.4F;
constexpr float kPunchSeconds = 0.4F;
constexpr float kPunch = 0.2F;

float Now() { return static_cast<float>(Service<Clock>().Time()); }

}  // namespace

DESCRIBE(ClickableSplit) {
    FIELDS(circleGO, sawGO, characterGO, playButtonGO, touchCollider, countdownImage, freshColor, timeOutColor,
           normalTruckTransform, bigTruckTransform);
    STATE(lastTimeEnabled);
}

// `_pieceScales` is filled in this order and read back by index in `Show`, which also gives the
// first piece a longer growth.
std::vector<Handle<Object>> ClickableSplit::Pieces() const { return {characterGO, circleGO, playButtonGO, sawGO}; }

// The scales have to be read here, before `OnStart` sets the pieces to 0.
void ClickableSplit::OnWake() {
    _initialScale = GetObject().LocalScale();
    for (const Handle<Object>& piece : Pieces()) _pieceScales.push_back(piece->LocalScale());
}

// If an offer was already made before the first start, its time is set and it must stay visible.
void ClickableSplit::OnStart() {
    // Hidden until the first offer.
    if (lastTimeEnabled >= 0) return;
    touchCollider->SetEnabled(false);
    for (const Handle<Object>& piece : Pieces()) piece->SetLocalScale(0);
    GetObject().SetActive(false);
}

void ClickableSplit::ShowCharacter() {
    const Handle<SceneData> level = GameplayController::instance().sceneData;
    // A width of 3 uses the normal place and a width of 4 the big one; without a level it is the
    // normal one.
    const Handle<Object> anchor = level && level->xxxx >= kWideTruck ? bigTruckTransform : normalTruckTransform;
    GetObject().SetPosition(anchor->Position());
    GetObject().SetRotation(anchor->Rotation());
    GetObject().SetLocalScale(anchor->LocalScale());
    _initialScale = anchor->LocalScale();
    GetObject().SetActive(true);
    _isHiding = false;
    lastTimeEnabled = Now();
    StartRoutine(Show());
}

Routine ClickableSplit::Show() {
    touchCollider->SetEnabled(true);
    const std::vector<Handle<Object>> pieces = Pieces();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        KillTweens(*pieces[i]);
        // The first piece grows from 0 to 0.6 seconds and the fourth from 0.3 to 0.6, so they
        // finish together.
        TweenScale(*pieces[i], _pieceScales[i], i == 0 ? 2 * kGrowSeconds : kGrowSeconds).SetEase(Ease::OutBack);
        co_await Seconds(kStepSeconds);
    }
}

void ClickableSplit::OnUpdate() {
    if (lastTimeEnabled < 0) return;
    const float elapsed = Now() - lastTimeEnabled;
    if (elapsed >= static_cast<float>(MaxTimeToShow)) {
        lastTimeEnabled = -1;
        HideCharacter();
        return;
    }
    const float share = elapsed / static_cast<float>(MaxTimeToShow);
    // After 7.5 of the 30 seconds the share is 0.25 and the ring is three quarters full.
    countdownImage->fillAmount = 1 - share;
    countdownImage->color = Lerp(freshColor, timeOutColor, share);
}

void ClickableSplit::HideCharacter() {
    // An inactive object returns before the flag is touched. The flag keeps a second call, such as
    // the timeout during a hide, from starting another routine.
    if (!GetObject().IsActive() || std::exchange(_isHiding, true)) return;
    StartRoutine(Hide());
}

Routine ClickableSplit::Hide() {
    // Taps are refused from the start of the shrinking, not from its end.
    touchCollider->SetEnabled(false);
    for (const Handle<Object>& piece : Pieces()) {
        KillTweens(*piece);
        TweenScale(*piece, 0, kShrinkSeconds).SetEase(Ease::InBack);
        co_await Seconds(kStepSeconds);
    }
    co_await Seconds(kShrinkSeconds);
    lastTimeEnabled = -1;
    GetObject().SetActive(false);
}

void ClickableSplit::OnClick() {
    KillTweens(GetObject());
    // Going back to the resting scale first keeps quick taps from building on a half-finished
    // punch.
    GetObject().SetLocalScale(_initialScale);
    Sequence(GetObject())
        .Append(TweenScale(GetObject(), _initialScale * (1 + kPunch), kPunchSeconds / 2).SetEase(Ease::OutQuad))
        .Append(TweenScale(GetObject(), _initialScale, kPunchSeconds / 2).SetEase(Ease::OutBack));
    SplitItemsManager::Instance()->TryEnableSplitMode();
}
