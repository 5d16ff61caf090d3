#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/sprite.hpp"

#include <vector>

namespace engine {
class Image;
class Label;
class TweenAnimation;
}  // namespace engine

/// Shows one reward of a gift.
class GiftCard : public engine::Component {
public:
    REFLECT(GiftCard, engine::Component)

    void SetPrize(engine::Sprite icon, std::string name, int count);
    void ScaleDown();
    void ResetCard();

    engine::Handle<engine::Image> prizeIcon;
    engine::Handle<engine::Label> prizeText;
    engine::Handle<engine::Label> countText;
    /// The card springs out of the parcel; it settles in its place.
    engine::Handle<engine::TweenAnimation> anim1;
    engine::Handle<engine::TweenAnimation> anim2;
};

/// The pile of four cards in a parcel: card 0 stays in the middle, 1 goes left, 2 right and 3 up.
class CardContainer : public engine::Component {
public:
    REFLECT(CardContainer, engine::Component)

    std::vector<engine::Handle<GiftCard>> cards;
};

/// The parcel before it bursts. One serves for one opening.
class GiftParcelView : public engine::Component {
public:
    REFLECT(GiftParcelView, engine::Component)

    /// Wobbles.
    void doshit1();
    /// Glows.
    void doshit2();

    engine::Handle<engine::Object> effectglow;
    engine::Handle<engine::Image> effectExtraGlow;
    engine::Handle<engine::Image> parcelGlow;
    engine::Handle<engine::Object> prize;
};
