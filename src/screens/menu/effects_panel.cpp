/*
 * Plays the menu's reward flights, floating messages, banner and win effect. The coin, star and
 * heart calls all lead to DoMovingElementsAnimation, which splits the total among the copies and
 * hands each one a Leg. Fly schedules that copy's tweens, and Arrive plays the sound, adds its
 * share to the counter and destroys it. Messages and the win effect are copies put in place by
 * Place, while the banner and the loading panel are single objects that are shown and hidden
 * again.
 */
#include "screens/menu/effects_panel.hpp"

#include "engine/core/effect_random.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "foundation/sound/event_audio_manager.hpp"
#include "foundation/sound/haptic_manager.hpp"
#include "foundation/sound/ui_sound.hpp"
#include "screens/menu/message_effect.hpp"

#include <charconv>

using namespace engine;

namespace Game {
namespace {

constexpr int kMostElements = 50;
constexpr float kSecondsApart = 0.05F;
constexpr int kBurstReach = 100;
constexpr float kBannerRise = 50;

// The label itself holds the running total, so it must contain a plain whole number. "12" and 3
// give "15"; text that does not start with a number counts as 0.
void AddToCounter(Label& counter, int amount) {
    int shown = 0;
    std::from_chars(counter.text.data(), counter.text.data() + counter.text.size(), shown);
    counter.text = std::to_string(shown + amount);
}

float BurstOffset() { return static_cast<float>(Service<EffectRandom>().Range(-kBurstReach, kBurstReach)); }

}  // namespace

DESCRIBE(Game::EffectsPanel) {
    FIELDS(effectImage, effectTemplate, starTemplate, coinTemplate, heartTemplate, messageEffect, messageLocation,
           errorMessageEffect, errorMessageLocation, LoadingPanel, errorMessagePanel, winEffect, winEffectLocation,
           coinSprite, heartSprite);
}

// Recorded before the banner first moves, because each showing lifts it from where it stands.
void EffectsPanel::OnCreated() { defaultErrorMessageLocation = errorMessagePanel->LocalPosition(); }

void EffectsPanel::DoMovingElementsAnimation(int max, Vec2 startPos, ObjectHandle endPoint, LabelHandle targetText,
                                             float targetTextStep, ObjectHandle elementTemplate, float customSize,
                                             bool removecap) {
    const ObjectHandle kind = elementTemplate ? elementTemplate : effectTemplate;
    const int count = removecap ? max : std::min(max, kMostElements);
    // With no end point the elements fly to the world's origin.
    const Vec3 target = endPoint ? endPoint->Position() : Vec3(0);
    // Rounding the running total, and not each step, makes the whole-number steps add up exactly.
    const double total = static_cast<double>(targetTextStep) * max;
    // For 120 elements flown as 50 with a step of 1, the running totals 2.4, 4.8 and 7.2 round to
    // 2, 5 and 7, so the first three carry 2, 3 and 2, and all 50 carry 120. A count of 0 never
    // reaches the division, as the loop does not run.
    const auto carriedBy = [&](int elements) { return static_cast<int>(std::lround(total * elements / count)); };

    for (int i = 0; i < count; ++i) {
        const ObjectHandle element = Instantiate(kind, kind->Parent());
        if (customSize != kTemplateSize) element->SetSize(Vec2(customSize));
        element->SetPosition(Vec3(startPos, 0));
        Fly(element, {.delay = kSecondsApart * static_cast<float>(i),
                      .target = target,
                      .counter = targetText,
                      .amount = carriedBy(i + 1) - carriedBy(i),
                      .kind = kind});
        // By now Fly has set the scale to 0, so the element stays unseen until its delay is over.
        element->SetActive(true);
    }
}

// The burst ends 0.2 s after the delay and the flight begins at 0.5 s, so the two never move the
// element at once. The eleventh element, with a delay of 0.5 s, arrives after 1.8 s.
void EffectsPanel::Fly(ObjectHandle element, const Leg& leg) {
    const Vec3 burst{BurstOffset(), BurstOffset(), 0};
    element->SetLocalScale(0);
    TweenLocalPosition(*element, burst, 0.2F).SetRelative().SetDelay(leg.delay).SetEase(Ease::InCubic);
    TweenScale(*element, 1, 0.5F).SetDelay(leg.delay).SetEase(Ease::OutBack);
    TweenPosition(*element, leg.target, 0.8F)
        .SetDelay(leg.delay + 0.5F)
        .SetEase(Ease::InBack)
        .OnComplete({this, [this, element, leg] { Arrive(element, leg); }});
    TweenScale(*element, 0.2F, 0.5F).SetDelay(leg.delay + 1.4F).SetEase(Ease::InBack);
}

void EffectsPanel::Arrive(ObjectHandle element, const Leg& leg) const {
    HapticManager::PlayLightHaptic();
    if (leg.kind != starTemplate) {
        // The pitch follows the element's place in the queue: a delay of 1 s gives 1.1.
        PlayUiSound(UiSound::Coin, 1 + leg.delay / 10);  // a long flight rises in pitch
    } else if (const auto audio = EventAudioManager::Instance()) {
        audio->PlayCoinEventLegacy();
    }
    Sequence(*element)
        .Append(TweenScale(*element, 1.2F, 0.1F))
        .AppendCallback([leg] {
            if (leg.counter) AddToCounter(*leg.counter, leg.amount);
        })
        .Append(TweenScale(*element, 1, 0.15F).SetEase(Ease::OutBack))
        .OnComplete({&*element, &Object::Destroy});
}

void EffectsPanel::DoCoinsAnimation(int numberOfCoins, Vec2 startPos, ObjectHandle endPoint, LabelHandle targetText,
                                    float targetTextStep) {
    DoMovingElementsAnimation(numberOfCoins, startPos, endPoint, targetText, targetTextStep, coinTemplate);
}

void EffectsPanel::DoStarAnimation(int numberOfStars, Vec2 startPos, ObjectHandle endPoint, LabelHandle targetText,
                                   float targetTextStep) {
    DoMovingElementsAnimation(numberOfStars, startPos, endPoint, targetText, targetTextStep, starTemplate);
}

// The step is fixed at 1, so the counter rises by exactly the number of hearts.
void EffectsPanel::DoHeartAnimation(int numberOfHearts, Vec2 startPos, ObjectHandle endPoint, LabelHandle targetText) {
    DoMovingElementsAnimation(numberOfHearts, startPos, endPoint, targetText, 1, heartTemplate);
}

void EffectsPanel::ChangeElementsSprite(Sprite newSprite) { effectImage->sprite = std::move(newSprite); }

// Only the position comes from the location; the copy becomes a child of this panel.
Handle<Object> EffectsPanel::Place(ObjectHandle original, const Object& location) {
    return Instantiate(original, &GetObject(), [&](Object& copy) { copy.SetPosition(location.Position()); });
}

void EffectsPanel::DoTextMessageAnimation(std::string message) {
    Place(messageEffect, *messageLocation)->Get<MessageEffect>()->ChangeText(std::move(message));
}

void EffectsPanel::DoErrorMessageAnimation(std::string message) {
    Place(errorMessageEffect, *errorMessageLocation)->Get<MessageEffect>()->ChangeText(std::move(message));
    PlayUiSound(UiSound::Error);
}

void EffectsPanel::ShowNoInternetErrorMessage() {
    Object& banner = *errorMessagePanel;
    // A second call may come while the banner is still up. The older sequence would then hide it
    // too early, and the relative rise would start from a raised position.
    KillTweens(banner);
    banner.SetActive(true);
    banner.SetLocalPosition(defaultErrorMessageLocation);
    Sequence(banner)
        .Append(TweenScale(banner, 1, 0.2F).SetEase(Ease::Linear))
        .Append(TweenLocalPosition(banner, Axis::Y, kBannerRise, 2).SetRelative())
        .Append(TweenScale(banner, 0, 0.3F))
        .OnComplete([&banner] { banner.SetActive(false); });
    PlayUiSound(UiSound::Error);
}

void EffectsPanel::DoWinEffect() {
    constexpr double kLongestParticle = 4;
    // Nothing else here removes the copy, so its lifetime must cover the whole effect.
    Place(winEffect, *winEffectLocation)->DestroyAfter(kLongestParticle);
    HapticManager::PlayMeduimHaptic();
    if (const auto audio = EventAudioManager::Instance()) audio->PlayWinEvent();
}

// A plain switch that counts no calls: one hide ends any number of shows.
void EffectsPanel::ShowLoadingScreen() { LoadingPanel->SetActive(true); }

void EffectsPanel::HideLoadingPanel() { LoadingPanel->SetActive(false); }

}  // namespace Game
