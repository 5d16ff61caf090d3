#pragma once

#include "engine/core/math.hpp"
#include "engine/ui/sprite.hpp"
#include "frameworks/screens/ui_screen.hpp"
#include "screens/gifts/gift_manager.hpp"

class BoostersManager;
class CardContainer;
class GiftCard;
class GiftParcelView;

namespace engine {
class ParticleSystem;
}
namespace Game {
class InventoryManager;
}

/// The gift screen: a parcel bursts into one card for each reward, and a video buys the same gift once more.
/// `GiftManager` opens it, and every gift starts it afresh. It offers no way out before the rewards are granted.
class GiftPanal : public Ostrel::UIFramework::UIScreen<> {
public:
    REFLECT(GiftPanal, UIScreen)

    void OpenGiftScreen(GiftSO gift, engine::Delegate<void()> taken = {});
    void GenerateNewPrizeUI();
    void ReloadNewPrize(GiftSO gift);
    void GiveRewards(GiftSO gift);
    void OpenAnotherGift(bool watched);

    void OnClickOpenGift();
    void OnClickOpenAgain();
    /// Flies all that was granted into the menu's bars.
    void OnClickExitGiftPanal();

    /// A sum above an amount takes that icon.
    engine::Sprite goldIcon1;
    engine::Sprite goldIcon2;
    engine::Sprite goldIcon3;
    int goldIcon2AmountNeeded = 0;
    int goldIcon3AmountNeeded = 0;
    engine::Handle<engine::Object> titleImage;
    engine::Handle<engine::ParticleSystem> openEffect;
    engine::Handle<GiftParcelView> prizeTemplate;
    engine::Handle<CardContainer> cardContainerTemplate;
    engine::Handle<engine::Object> prizeLocation;
    engine::Handle<engine::Object> openButton;
    /// The way out beside the offer, and the one after the extra opening.
    engine::Handle<engine::Object> exitButton;
    engine::Handle<engine::Object> exitButton2;
    engine::Handle<engine::Object> openAgainButton;

private:
    void OnCreated() override;
    void Exit();

    /// Runs with the first grant of the gift on screen.
    engine::Delegate<void()> _taken;
    /// The parcel on screen has been granted.
    bool _granted = false;

    engine::Routine FillCards(GiftSO gift);
    void FillCard(GiftCard& card, int type, const GiftSO& gift) const;
    engine::Sprite GoldIcon(int gold) const;
    engine::Routine OpenParcel();
    engine::Routine DealCards();

    engine::Handle<Ostrel::UIFramework::UIFrame> _uiFrame;
    engine::Handle<Game::InventoryManager> _inventoryManager;
    engine::Handle<BoostersManager> _boosterManager;
    engine::Handle<GiftManager> _giftManager;

    engine::Vec2 titleImageOriginalPos{0};
    GiftSO currentGiftData;
    int numberOfUsedCards = 0;
    engine::Handle<GiftParcelView> prizeParent;
    engine::Handle<CardContainer> cardParent;
    /// Granted since the gift was opened.
    int totalBooster1Count = 0;
    int totalBooster2Count = 0;
    int totalBooster3Count = 0;
    int totalGoldCount = 0;
    /// The extra opening has been bought.
    bool anotherGift = false;
};
