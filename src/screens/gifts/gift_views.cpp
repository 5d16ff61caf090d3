/*
 * Holds the visual pieces of a gift: the cards that show rewards and the parcel that wobbles and
 * glows before it bursts. They keep no timing between them; the gift screen calls them in order
 * and waits for the effects itself.
 */
#include "screens/gifts/gift_views.hpp"

#include "engine/motion/tween_animation.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_tweens.hpp"

using namespace engine;

namespace {

constexpr float kCardRestScale = 0.85F;
constexpr std::string_view kWobbleId = "1";
constexpr float kWobbleDegrees = 5;
constexpr float kSwingSeconds = 0.2F;
constexpr int kSwings = 4;
constexpr float kGlowSeconds = 1;
constexpr float kGlowScale = 1.7F;

}  // namespace

DESCRIBE(GiftCard) { FIELDS(prizeIcon, prizeText, countText, anim1, anim2); }

void GiftCard::SetPrize(Sprite icon, std::string name, int count) {
    prizeIcon->sprite = std::move(icon);
    prizeText->text = std::move(name);
    // A count of 3 reads "+3".
    countText->text = "+" + std::to_string(count);
}

void GiftCard::ScaleDown() { anim2->Play(); }

// Returns a card to the middle of the pile, hidden, at its rest scale and with placeholder texts.
void GiftCard::ResetCard() {
    GetObject().SetActive(false);
    GetObject().SetLocalPosition(Vec3(0));
    GetObject().SetLocalScale(kCardRestScale);
    prizeIcon->sprite = {};
    prizeText->text = "--";
    countText->text = "0";
}

DESCRIBE(CardContainer) { FIELDS(cards); }

DESCRIBE(GiftParcelView) { FIELDS(effectglow, effectExtraGlow, parcelGlow, prize); }

void GiftParcelView::doshit1() {
    // Stops a wobble still running under this id before the start angle is set, or two tweens
    // would turn the same object.
    KillTweensWithId(kWobbleId);
    prize->SetLocalEuler({0, 0, -kWobbleDegrees});
    // Four swings of 0.2 s between -5 and 5 degrees take 0.8 s; the completion then spends another
    // 0.2 s turning the parcel upright.
    TweenLocalRotation(*prize, {0, 0, kWobbleDegrees}, kSwingSeconds)
        .SetId(kWobbleId)
        .SetLoops(kSwings, LoopType::Yoyo)
        .SetEase(Ease::InOutFlash)
        .OnComplete({this, [this] { TweenLocalRotation(*prize, Vec3(0), kSwingSeconds); }});
}

void GiftParcelView::doshit2() {
    // The three tweens run together and nothing here waits for them.
    TweenFade(*parcelGlow, 1, kGlowSeconds);
    TweenFade(*effectExtraGlow, 1, kGlowSeconds);
    TweenScale(*effectglow, kGlowScale, kGlowSeconds);
}
