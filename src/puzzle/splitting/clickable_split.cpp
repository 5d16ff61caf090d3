#include "puzzle/splitting/clickable_split.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/wait.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/motion/tween.hpp"
#include "engine/motion/tween_animation.hpp"
#include "engine/scene/box_collider.hpp"
#include "engine/ui/image.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "puzzle/level/scene_data.hpp"
#include "puzzle/splitting/split_items_manager.hpp"

using namespace engine;

namespace {

constexpr int kWideTruck = 4;
constexpr float kCharacterGrowSeconds = 0.6F;
constexpr float kBadgeGrowSeconds = 0.3F;
constexpr float kSawGrowSeconds = 0.4F;
constexpr float kRingShrinkSeconds = 0.6F;
constexpr float kFigureShrinkSeconds = 0.4F;
constexpr float kStepSeconds = 0.1F;
constexpr float kBeforeSawSeconds = 0.2F;
/// The sawdust still in the air is blown away at once.
constexpr float kScatterSpeed = 10;
constexpr float kPunchSeconds = 0.4F;
constexpr float kPunch = 0.2F;
/// Nine swings in the punch's 0.4 s.
constexpr int kPunchSwingsPerSecond = 22;

float Now() { return static_cast<float>(Service<Clock>().Time()); }

/// A piece's own loop, when it has one, goes with the piece: again from the start once it has grown, paused as it
/// shrinks.
void RestartLoop(Object& piece) {
    if (const auto loop = piece.Get<TweenAnimation>()) loop->Restart();
}

void PauseLoop(Object& piece) {
    if (const auto loop = piece.Get<TweenAnimation>()) loop->Pause();
}

}  // namespace

DESCRIBE(ClickableSplit) {
    FIELDS(circleGO, sawGO, characterGO, playButtonGO, touchCollider, particles, countdownImage, freshColor,
           timeOutColor, normalTruckTransform, bigTruckTransform);
    STATE(lastTimeEnabled);
}

std::vector<Handle<Object>> ClickableSplit::Pieces() const { return {characterGO, circleGO, playButtonGO, sawGO}; }

void ClickableSplit::OnWake() {
    _initialScale = GetObject().LocalScale();
    for (const Handle<Object>& piece : Pieces()) _pieceScales.push_back(piece->LocalScale());
}

void ClickableSplit::OnStart() {
    // Hidden until the first offer.
    if (lastTimeEnabled >= 0) return;
    for (const Handle<Object>& piece : Pieces()) PauseLoop(*piece);
    touchCollider->SetEnabled(false);
    if (particles) particles->Stop();
    for (const Handle<Object>& piece : Pieces()) piece->SetLocalScale(0);
    GetObject().SetActive(false);
}

void ClickableSplit::ShowCharacter() {
    const Handle<SceneData> level = GameplayController::instance().sceneData;
    const Handle<Object> anchor = level && level->xxxx >= kWideTruck ? bigTruckTransform : normalTruckTransform;
    GetObject().SetPosition(anchor->Position());
    GetObject().SetRotation(anchor->Rotation());
    GetObject().SetLocalScale(anchor->LocalScale());
    _initialScale = anchor->LocalScale();
    GetObject().SetActive(true);
    // An offer made again while it was leaving stays.
    _hiding.Stop();
    _isHiding = false;
    lastTimeEnabled = Now();
    StartRoutine(Show());
}

Routine ClickableSplit::Show() {
    touchCollider->SetEnabled(true);
    if (particles) {
        particles->simulationSpeed = 1;
        particles->Play();
    }
    const std::size_t character = 0, circle = 1, badge = 2, saw = 3;
    const std::vector<Handle<Object>> pieces = Pieces();
    const auto grow = [&](std::size_t piece, float seconds) {
        KillTweens(*pieces[piece]);
        return TweenScale(*pieces[piece], _pieceScales[piece], seconds).SetEase(Ease::OutBack);
    };
    const auto restartLoop = [this](Handle<Object> piece) {
        return Callback(this, [piece] {
            if (piece) RestartLoop(*piece);
        });
    };
    grow(character, kCharacterGrowSeconds).OnComplete(restartLoop(pieces[character]));
    co_await Seconds(kStepSeconds);
    grow(circle, kBadgeGrowSeconds).OnComplete(restartLoop(pieces[circle]));
    co_await Seconds(kStepSeconds);
    grow(badge, kBadgeGrowSeconds).OnComplete(restartLoop(pieces[badge]));
    co_await Seconds(kBeforeSawSeconds);
    grow(saw, kSawGrowSeconds);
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
    countdownImage->fillAmount = 1 - share;
    countdownImage->color = Lerp(freshColor, timeOutColor, share);
}

void ClickableSplit::HideCharacter() {
    if (!GetObject().IsActive() || std::exchange(_isHiding, true)) return;
    _hiding = StartRoutine(Hide());
}

Routine ClickableSplit::Hide() {
    touchCollider->SetEnabled(false);
    if (particles) {
        particles->simulationSpeed = kScatterSpeed;
        particles->Stop();
    }
    const auto shrink = [](Object& piece, float seconds) {
        PauseLoop(piece);
        KillTweens(piece);
        TweenScale(piece, 0, seconds).SetEase(Ease::InBack);
    };
    shrink(*circleGO, kRingShrinkSeconds);
    co_await Seconds(kStepSeconds);
    shrink(*playButtonGO, kRingShrinkSeconds);
    co_await Seconds(kStepSeconds);
    shrink(*sawGO, kFigureShrinkSeconds);
    co_await Seconds(kStepSeconds);
    shrink(*characterGO, kFigureShrinkSeconds);
    co_await Seconds(kFigureShrinkSeconds);
    _isHiding = false;
    GetObject().SetActive(false);
}

void ClickableSplit::OnClick() {
    KillTweens(GetObject());
    GetObject().SetLocalScale(_initialScale);
    PunchScale(GetObject(), Vec3(kPunch), kPunchSeconds, {.vibrations = kPunchSwingsPerSecond, .elasticity = 1});
    SplitItemsManager::Instance()->TryEnableSplitMode();
}
