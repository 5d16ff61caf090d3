#pragma once

#include "engine/core/math.hpp"
#include "engine/ui/sprite.hpp"
#include "frameworks/screens/ui_screen.hpp"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Game {

/// Where rewards are seen to move and messages float. Each scene's frame has one, in its topmost layer; it must be
/// open for anything to show. Every element and message owns its tweens and destroys itself.
class EffectsPanel : public Ostrel::UIFramework::UIScreen<> {
public:
    REFLECT(EffectsPanel, UIScreen)
    using ObjectHandle = engine::Handle<engine::Object>;
    using LabelHandle = engine::Handle<engine::Label>;

    static constexpr float kTemplateSize = -1;

    /// Flies `max` copies of a template (none: the generic element) from a screen point to `endPoint`. Each arrival
    /// adds the step to the whole number in `targetText`. More than 50 fly as 50 that carry the same total, unless
    /// `removecap`. The first arrives after 1.3 s and the others 0.05 s apart.
    void DoMovingElementsAnimation(int max, engine::Vec2 startPos, ObjectHandle endPoint,
                                   LabelHandle targetText = nullptr, float targetTextStep = 1,
                                   ObjectHandle elementTemplate = nullptr, float customSize = kTemplateSize,
                                   bool removecap = false);
    void DoCoinsAnimation(int numberOfCoins, engine::Vec2 startPos, ObjectHandle endPoint, LabelHandle targetText,
                          float targetTextStep = 1);
    void DoStarAnimation(int numberOfStars, engine::Vec2 startPos, ObjectHandle endPoint, LabelHandle targetText,
                         float targetTextStep = 1);
    void DoHeartAnimation(int numberOfHearts, engine::Vec2 startPos, ObjectHandle endPoint, LabelHandle targetText);
    /// The generic element's picture, for the flights that follow.
    void ChangeElementsSprite(engine::Sprite newSprite);

    void DoTextMessageAnimation(std::string message);
    void DoErrorMessageAnimation(std::string message);
    void ShowHeartsFullErrorMessage() { DoErrorMessageAnimation("Your Lives Are Full"); }
    void ShowNotEnoughCoinsMessage() { DoErrorMessageAnimation("Need More Coins"); }
    void ShowNoInternetErrorMessage();

    void DoWinEffect();
    void ShowLoadingScreen();
    void HideLoadingPanel();

    engine::Handle<engine::Image> effectImage;
    ObjectHandle effectTemplate;
    ObjectHandle starTemplate;
    ObjectHandle coinTemplate;
    ObjectHandle heartTemplate;
    ObjectHandle messageEffect;
    ObjectHandle messageLocation;
    ObjectHandle errorMessageEffect;
    ObjectHandle errorMessageLocation;
    ObjectHandle LoadingPanel;
    /// The no-internet banner.
    ObjectHandle errorMessagePanel;
    ObjectHandle winEffect;
    ObjectHandle winEffectLocation;
    engine::Sprite coinSprite;
    engine::Sprite heartSprite;

private:
    /// One element's share of a flight.
    struct Leg {
        float delay;
        engine::Vec3 target;
        LabelHandle counter;
        int amount;
        /// Its template.
        ObjectHandle kind;
    };

    void OnCreated() override;
    void Fly(ObjectHandle element, const Leg& leg);
    void Arrive(ObjectHandle element, const Leg& leg) const;
    ObjectHandle Place(ObjectHandle original, const engine::Object& location);

    engine::Vec3 defaultErrorMessageLocation{0};
};

}  // namespace Game
