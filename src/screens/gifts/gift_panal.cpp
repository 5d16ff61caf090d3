/*
 * Runs a gift from closed parcel to exit. Opening a gift clears the totals and builds a fresh
 * parcel and card pile; pressing the open button then starts a routine that bursts the parcel,
 * deals the cards, grants the rewards and shows the exits. A watched video replays the same gift
 * through the same reload, but grants it at once. `_granted` keeps the two routes from paying
 * twice for one parcel, while the totals add up both grants for the flight on exit.
 */
#include "screens/gifts/gift_panal.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/controls/button.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/save/progress.hpp"
#include "foundation/sound/ui_sound.hpp"
#include "frameworks/nav_bar/nav_bar.hpp"
#include "frameworks/screens/ui_frame.hpp"
#include "publisher/brelkit.hpp"
#include "puzzle/boosters/boosters_manager.hpp"
#include "screens/gifts/gift_views.hpp"
#include "screens/menu/effects_panel.hpp"
#include "screens/menu/inventory_panel.hpp"
#include "screens/shell/inventory_manager.hpp"

using namespace engine;
using Ostrel::UIFramework::Components::NavBar::NavBar;

namespace {

/// Rewards have types: 1 to 3 are the boosters.
constexpr int kGoldType = 4;
// Each flying coin stands for this much gold, so 50 gold flies as 10 coins.
constexpr int kGoldPerCoin = 5;

constexpr float kDealSeconds = 1;
/// Where each card ends.
constexpr std::array<Vec2, 4> kCardPlaces{{{0, 0}, {-330, 0}, {330, 0}, {0, 443}}};
constexpr int kUpperCard = 3;
constexpr Vec2 kRaisedTitle{0, -263};
/// Each card chimes a little higher than the one before.
constexpr float kPitchPerCard = 0.12F;

// Types count from 1 and the array from 0, so type 4 reads the gold at index 3. A type outside 1
// to 4 throws.
int AmountOf(int type, const GiftSO& gift) {
    return std::array{gift.booster1Count, gift.booster2Count, gift.booster3Count, gift.goldCount}.at(type - 1);
}

}  // namespace

DESCRIBE(GiftPanal) {
    INJECTED(_uiFrame, _inventoryManager, _boosterManager, _giftManager);
    FIELDS(goldIcon1, goldIcon2, goldIcon3, goldIcon2AmountNeeded, goldIcon3AmountNeeded, titleImage, openEffect,
           prizeTemplate, cardContainerTemplate, prizeLocation, openButton, exitButton, exitButton2, openAgainButton);
    STATE(currentGiftData, numberOfUsedCards, totalBooster1Count, totalBooster2Count, totalBooster3Count,
          totalGoldCount, anotherGift);
    OPERATIONS(OnClickOpenGift, OnClickOpenAgain, OnClickExitGiftPanal);
}

void GiftPanal::OnCreated() {
    // Read once, before DealCards can raise the title, so that ReloadNewPrize has a place to put
    // it back to.
    titleImageOriginalPos = titleImage->AnchoredPosition();
    for (const Handle<Object>& button : {exitButton, exitButton2}) {
        button->Get<Button>()->clicked.Add({this, &GiftPanal::Exit});
    }
}

// Only a new gift clears the totals. The extra opening enters at ReloadNewPrize instead, and so
// keeps what was already granted.
void GiftPanal::OpenGiftScreen(GiftSO gift, Delegate<void()> taken) {
    _taken = std::move(taken);
    totalBooster1Count = 0;
    totalBooster2Count = 0;
    totalBooster3Count = 0;
    totalGoldCount = 0;
    anotherGift = false;
    ReloadNewPrize(gift);
}

void GiftPanal::ReloadNewPrize(GiftSO gift) {
    // The last opening may still be about to show its exit.
    StopAllRoutines();
    numberOfUsedCards = 0;
    _granted = false;
    if (prizeParent) prizeParent->GetObject().Destroy();
    if (cardParent) cardParent->GetObject().Destroy();
    GenerateNewPrizeUI();
    // Needs the card pile that GenerateNewPrizeUI has just made, since the routine writes into it.
    StartRoutine(FillCards(gift));
    currentGiftData = gift;
    for (const Handle<Object>& button : {openAgainButton, exitButton, exitButton2}) button->SetActive(false);
    // A raise still under way would go on moving the title after it is put back, so it is stopped
    // first.
    KillTweens(*titleImage);
    titleImage->SetAnchoredPosition(titleImageOriginalPos);
}

void GiftPanal::GenerateNewPrizeUI() {
    prizeParent = Instantiate(prizeTemplate, prizeLocation);
    cardParent = Instantiate(cardContainerTemplate, &GetObject());
    openButton->SetActive(true);
}

// Draws the reward types in random order without repeats and fills one card per frame. A gift with
// 2 of the first booster and 50 gold gives types 1 and 4, which land on cards 0 and 1 in either
// order.
Routine GiftPanal::FillCards(GiftSO gift) {
    std::vector<int> types;
    for (int type = 1; type <= kGoldType; ++type) {
        if (AmountOf(type, gift) > 0) types.push_back(type);
    }
    // Counted before the loop below empties the list. DealCards uses it to tell filled cards from
    // spare ones.
    numberOfUsedCards = static_cast<int>(types.size());
    Log::Debug("present type count ={}", types.size());
    for (int card = 0; !types.empty(); ++card) {
        const int index = Service<Random>().Range(0, static_cast<int>(types.size()));
        Log::Debug("chance index ={}", index);
        Log::Debug("value ={}", types[index]);
        FillCard(*cardParent->cards.at(card), types[index], gift);
        Log::Debug("case {} and current card is {}", types[index], card);
        Log::Debug("after switch");
        types.erase(types.begin() + index);
        co_await NextFrame();
    }
}

void GiftPanal::FillCard(GiftCard& card, int type, const GiftSO& gift) const {
    const int amount = AmountOf(type, gift);
    if (type == kGoldType) {
        card.SetPrize(GoldIcon(amount), "Gold", amount);
        return;
    }
    const InGameBooster booster = kInGameBoosters.at(type - 1);
    card.SetPrize(_boosterManager->GetBoosterIcon(booster), _boosterManager->GetBoosterName(booster), amount);
}

Sprite GiftPanal::GoldIcon(int gold) const {
    // The larger amount is tested first, and both tests are strict. With amounts of 50 and 100, 50
    // gold takes the first icon, 51 the second and 101 the third.
    if (gold > goldIcon3AmountNeeded) return goldIcon3;
    return gold > goldIcon2AmountNeeded ? goldIcon2 : goldIcon1;
}

void GiftPanal::OnClickOpenGift() { StartRoutine(OpenParcel()); }

// Wobble at 0 s, glow at 0.1 s, burst at 0.9 s, and the parcel vanishes at about 1 s, while the
// burst effect is playing. Rewards wait until the cards have been dealt.
Routine GiftPanal::OpenParcel() {
    // Hidden first, so that a second press cannot start this routine again for the same parcel.
    openButton->SetActive(false);
    prizeParent->doshit1();
    co_await Seconds(0.1);
    prizeParent->doshit2();
    PlayUiSound(UiSound::Whoosh, 0.7F);
    co_await Seconds(0.8);
    openEffect->Play();
    PlayUiSound(UiSound::Star);
    co_await Seconds(0.1);
    prizeParent->GetObject().SetActive(false);
    co_await NextFrame();

    co_await DealCards();
    // After a video OpenAnotherGift has already granted this parcel, and a second grant here would
    // pay it twice.
    if (!_granted) GiveRewards(currentGiftData);
    // The extra opening gets its exit at once and no new offer, so a gift can be repeated only
    // once. The first opening shows the offer a second before the exit.
    if (anotherGift) {
        exitButton2->SetActive(true);
    } else {
        openAgainButton->SetActive(true);
        co_await Seconds(1);
        exitButton->SetActive(true);
    }
    Log::Debug("done");
}

Routine GiftPanal::DealCards() {
    const std::vector<Handle<GiftCard>> cards = cardParent->cards;
    for (int card = 0; card < numberOfUsedCards; ++card) cards[card]->GetObject().SetActive(true);
    co_await Seconds(1);
    // A pair has no right-hand card to balance it.
    if (numberOfUsedCards == 2)
        TweenLocalPosition(cardParent->GetObject(), Axis::X, -kCardPlaces[1].x / 2, kDealSeconds);
    // Card 0 stays in the middle, so dealing starts at 1. Each card waits for the one before it to
    // arrive: four cards take three seconds, with pitches of 1.12, 1.24 and 1.36.
    for (int card = 1; card < numberOfUsedCards; ++card) {
        // Only a fourth card goes to the upper place, so the title moves only then.
        if (card == kUpperCard) TweenAnchoredPosition(*titleImage, kRaisedTitle, kDealSeconds);
        TweenLocalPosition(cards[card]->GetObject(), Vec3(kCardPlaces.at(card), 0), kDealSeconds);
        PlayUiSound(UiSound::Star, 1 + (kPitchPerCard * static_cast<float>(card)));
        co_await Seconds(kDealSeconds);
        cards[card]->ScaleDown();
    }
    co_await Seconds(0.2);
    // The middle card settles last, also when it is the only one.
    cards.front()->ScaleDown();
    PlayUiSound(UiSound::Coin);
}

void GiftPanal::GiveRewards(GiftSO gift) {
    _boosterManager->EditBoosterCount(InGameBooster::booster1, gift.booster1Count);
    _boosterManager->EditBoosterCount(InGameBooster::booster2, gift.booster2Count);
    _boosterManager->EditBoosterCount(InGameBooster::booster3, gift.booster3Count);
    // The same gold goes to one of two stores, chosen by the test configuration, and never to
    // both.
    if (PreLoader::abTestsConfig->GameMeta) {
        _inventoryManager->AddCoinsWithoutUIChange(gift.goldCount);
    } else {
        Progress::AddGold(gift.goldCount);
    }
    // The totals grow with each grant, so they cover the extra opening too.
    totalBooster1Count += gift.booster1Count;
    totalBooster2Count += gift.booster2Count;
    totalBooster3Count += gift.booster3Count;
    totalGoldCount += gift.goldCount;
    _granted = true;
    // The member is emptied before the call, so the grant for an extra opening finds nothing left
    // to run.
    if (const Delegate<void()> taken = std::exchange(_taken, {})) taken();
}

void GiftPanal::OnClickOpenAgain() { Brelkit::ShowRewardedVideo({this, &GiftPanal::OpenAnotherGift}, "OpenMoreGifts"); }

void GiftPanal::OpenAnotherGift(bool watched) {
    if (!watched) return;
    anotherGift = true;
    // Comes before the grant because it clears `_granted`; the grant sets it again, and OpenParcel
    // then skips its own. A gift of 50 gold now counts 100 in the totals.
    ReloadNewPrize(currentGiftData);
    // The video alone earns it: the parcel that follows only shows it.
    GiveRewards(currentGiftData);
}

void GiftPanal::OnClickExitGiftPanal() {
    // Nothing flies when the exit leaves the scene.
    if (_giftManager->goToMainMenuOnExit) return;
    const auto effects = _uiFrame->GetScreen<Game::EffectsPanel>();
    const auto header = _uiFrame->GetScreen<Game::InventoryPanel>();
    const Handle<Object> navBar = &_uiFrame->GetScreen<NavBar>()->GetObject();
    const Vec2 start(GetObject().Position());
    const std::array totals{totalBooster1Count, totalBooster2Count, totalBooster3Count};
    for (std::size_t i = 0; i < totals.size(); ++i) {
        // One effects screen serves all three boosters, so the icon is changed before each flight
        // begins.
        effects->ChangeElementsSprite(_boosterManager->GetBoosterIcon(kInGameBoosters.at(i)));
        effects->DoMovingElementsAnimation(totals.at(i), start, navBar);
    }
    // Whole coins only: 50 gold sends 10, and 53 gold sends 10 as well.
    effects->DoCoinsAnimation(totalGoldCount / kGoldPerCoin, start, header->coinsIcon, header->coinsCountText,
                              kGoldPerCoin);
}

// Both exit buttons lead here. Either the screen closes and the scene stays, or the test
// configuration picks the scene to go to.
void GiftPanal::Exit() {
    if (!_giftManager->goToMainMenuOnExit) {
        _giftManager->ExitGift();
    } else if (PreLoader::abTestsConfig->GameMeta) {
        _giftManager->OnCLickExitToMainMenu();
    } else {
        _giftManager->OnCLickExitTomainScene();
    }
}
