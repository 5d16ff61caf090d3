/*
 * Runs the booster bar. A tap on a button opens the buy panel when the stock is empty, or else a
 * hint; the activation that follows takes one booster from the stock and hands the work to
 * `BoostersLogic`. The first two boosters are activated from there, once the player has picked an
 * item, and the third from its hint. `OnClickExitBooster` is the common way out, and each
 * activation calls it before starting its effect. The labels are copies of the saved counts, so an
 * edit must be followed by `UpdateBoostersUI`.
 */
#include "puzzle/boosters/in_game_boosters_ui_manager.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/wait.hpp"
#include "engine/platform/stores.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout/line_layout.hpp"
#include "engine/ui/text/captions.hpp"
#include "foundation/events/event_center.hpp"
#include "foundation/save/game_data_meta.hpp"
#include "foundation/save/progress.hpp"
#include "puzzle/boosters/boosters_logic.hpp"
#include "puzzle/screens_port.hpp"

#include <fmt/format.h>
#include <cmath>

using namespace engine;

namespace {

// Preference keys in the order of `kInGameBoosters`. Renaming one would show its card, and give
// its top-up, again to players who have already had it.
constexpr std::array kTutorialKeys{"Booster1Tutorial", "Booster2Tutorial", "Booster3Tutorial"};

std::string Count(int count) { return "x" + std::to_string(count); }

}  // namespace

DESCRIBE(BoosterTutorial) { FIELDS(booster, step1, step2, buttonPanel, boosterName, boosterCOunt, boosterImage); }

// Sets both steps anew, so a card left at step 2 starts over. The count is read here once, so a
// top-up must come before this call.
void BoosterTutorial::Show(const BoostersManager& boosters) {
    step1->SetActive(true);
    step2->SetActive(false);
    buttonPanel->SetActive(true);
    boosterCOunt->text = Count(boosters.GetBoosterCount(booster));
    boosterImage->sprite = boosters.GetBoosterIcon(booster);
    // "the Crunch booster!" in English; the card's lead line before it makes it a sentence, and each language frames
    // the name in its own words.
    boosterName->text = Translate("boosters.the_booster", boosters.GetBoosterName(booster));
    GetObject().SetActive(true);
}

void BoosterTutorial::SwitchStep() {
    buttonPanel->SetActive(false);
    step1->SetActive(false);
    step2->SetActive(true);
}

DESCRIBE(InGameBoostersUIManager) {
    INJECTED(_gameData, _boosterManager);
    FIELDS(buttonsParent, boosterImages, hintImages, unlockedObjs, lockedObjs, addMoreObjs, usageTexts,
           unlockLevelTexts, hintPanel, hintPanelCloseButton, hintPanels, buyMorePanel, buyPanelTitle, buyBoosterIcon,
           buyPriceText, currentMoneyText, tutorialsParent, tutorials);
    STATE(inUse, hasTutorial, currentTutorial, currentChosenBooster);
    OPERATIONS(OnClickBooster1, OnClickBooster2, OnClickBooster3, OnClickUsePowerUp, OnClickBuyBooster,
               OnClickExitBooster, BombColorActivated, ShrinkBoosterUI);
}

void InGameBoostersUIManager::OnStart() {
    Prepare();
    // A won truck drives off over an empty road, and the buttons leave with the game panel.
    EventCenter::AddListener(EGameEvent::Scene_Clearance, this, &InGameBoostersUIManager::HideBar);
}

void InGameBoostersUIManager::HideBar() { buttonsParent->SetActive(false); }

void InGameBoostersUIManager::Prepare() {
    // The flag is set before the work is done: `UpdateBoostersUI` below calls back into this
    // method, which must then return at once rather than recurse. That call also lets the bar be
    // refreshed before `OnStart`.
    if (std::exchange(_isPrepared, true)) return;
    for (const InGameBooster booster : kInGameBoosters) {
        const std::size_t i = IndexOf(booster);
        const BoosterItemSOS& definition = *_boosterManager->FindDefinition(booster);
        boosterImages.at(i)->sprite = definition.icon;
        hintImages.at(i)->sprite = definition.icon;
        unlockLevelTexts.at(i)->text = std::to_string(definition.unlockLevel);
        // Once per load of the scene: a level won on the way does not unlock anything until the next visit.
        _isUnlocked.at(i) = Progress::Level() >= definition.unlockLevel;
        unlockedObjs.at(i)->SetActive(_isUnlocked.at(i));
        lockedObjs.at(i)->SetActive(!_isUnlocked.at(i));
    }
    UpdateBoostersUI();
}

bool InGameBoostersUIManager::IsUnlocked(InGameBooster booster) const { return _isUnlocked.at(IndexOf(booster)); }

void InGameBoostersUIManager::UpdateBoostersUI() {
    Prepare();
    for (const InGameBooster booster : kInGameBoosters) {
        const int count = _boosterManager->GetBoosterCount(booster);
        usageTexts.at(IndexOf(booster))->text = Count(count);
        addMoreObjs.at(IndexOf(booster))->SetActive(count <= 0);
        // The label's parent is switched, so that the frame goes with the number. At 0 only the
        // add-more mark shows; at 2 only the frame with "x2".
        usageTexts.at(IndexOf(booster))->GetObject().Parent()->SetActive(count > 0);
    }
}

// Switches the component alone; deactivating its object would close the hint panel.
void InGameBoostersUIManager::SwitchHintDim(bool flag) { hintPanel->SetEnabled(flag); }

void InGameBoostersUIManager::OnClickBooster(InGameBooster booster) {
    // `sceneData` is null until `BoostersLogic` has found a level, and a tap before that has
    // nothing to act on.
    const Handle<BoostersLogic> effects = BoostersLogic::sharedInstance();
    // A locked booster's button shows its lock, and does nothing else.
    if (!effects || !effects->sceneData || !IsUnlocked(booster)) return;
    if (_boosterManager->GetBoosterCount(booster) <= 0) {
        ShowBuyPanel(booster);
        return;
    }
    // Tested after the empty stock, so the buy panel opens even during a crunch or a flight. Only
    // use has to wait.
    if (effects->isAutoFitting || effects->isCrunching) return;

    inUse = true;
    // The roof needs no target. For the other two, the flag makes `BoostersLogic` look for a tap
    // on an item in its updates, and that pick calls the activation.
    if (booster != InGameBooster::booster3) {
        (booster == InGameBooster::booster1 ? effects->selectingCrunchItem : effects->selectingAutoFitItem) = true;
        effects->FlashAllObjectsInList(true);
        SwitchHintDim(false);
    }
    buyMorePanel->SetActive(false);
    hintPanel->GetObject().SetActive(true);
    for (const InGameBooster each : kInGameBoosters) hintPanels.at(IndexOf(each))->SetActive(each == booster);
    // Tapping the introduced booster moves its card on to step 2 and takes the close button away
    // until `OnClickExitBooster` brings it back.
    if (hasTutorial && currentTutorial == booster) {
        tutorials.at(IndexOf(booster))->SwitchStep();
        hintPanelCloseButton->SetActive(false);
    }
}

void InGameBoostersUIManager::OnClickUsePowerUp() {
    Log::Info("OnClickUsePowerUp");
    // The roof's hint is known by the page that is showing, not by a stored choice. On the other
    // two pages this button does nothing, since they wait for a tap on an item.
    const bool isRoofHint =
        !hintPanels.at(0)->IsActive() && !hintPanels.at(1)->IsActive() && hintPanels.at(2)->IsActive();
    if (!isRoofHint) return;
    Log::Info("use extend roof");
    OnClickActivateBooster3();
}

// `PickTarget` sets `targetItemCrunch` before this call. `CrunchItem` reports no result, so the
// booster is charged without waiting for one.
void InGameBoostersUIManager::OnClickActivateBooster1() {
    if (_boosterManager->GetBoosterCount(InGameBooster::booster1) <= 0) return;
    const Handle<BoostersLogic> effects = BoostersLogic::sharedInstance();
    effects->selectingCrunchItem = false;
    OnClickExitBooster();
    _boosterManager->EditBoosterCount(InGameBooster::booster1, -1);
    UpdateBoostersUI();
    effects->CrunchItem();
}

void InGameBoostersUIManager::OnClickActivateBooster2() {
    if (_boosterManager->GetBoosterCount(InGameBooster::booster2) <= 0) return;
    const Handle<BoostersLogic> effects = BoostersLogic::sharedInstance();
    effects->selectingAutoFitItem = false;
    OnClickExitBooster();
    // The search comes before the charge, so the player keeps the booster when no cell takes the
    // item in any of its four turns. True means that the flight has begun, not that the item has
    // landed.
    if (!effects->AutoFitItem()) {
        ScreensPort::Current().ShowMessage("Could not find a free location");
        return;
    }
    _boosterManager->EditBoosterCount(InGameBooster::booster2, -1);
    UpdateBoostersUI();
}

void InGameBoostersUIManager::OnClickActivateBooster3() {
    if (_boosterManager->GetBoosterCount(InGameBooster::booster3) <= 0) return;
    OnClickExitBooster();
    // Charged only on success: a roof already raised on this level returns false and leaves the
    // stock as it was.
    if (!BoostersLogic::sharedInstance()->ExtendRoofGeneric()) {
        ScreensPort::Current().ShowMessage("Car is too large");
        return;
    }
    _boosterManager->EditBoosterCount(InGameBooster::booster3, -1);
    UpdateBoostersUI();
}

void InGameBoostersUIManager::ShowBuyPanel(InGameBooster boosterType) {
    inUse = true;
    buyMorePanel->SetActive(true);
    hintPanel->GetObject().SetActive(false);
    ShowBalance();
    // The buy button names no booster, so `OnClickBuyBooster` reads the choice back from here.
    currentChosenBooster = boosterType;
    const BoosterItemSOS* definition = _boosterManager->FindDefinition(boosterType);
    buyBoosterIcon->GetObject().SetActive(definition != nullptr);
    if (!definition) return;
    buyBoosterIcon->sprite = definition->icon;
    buyPriceText->text = fmt::format("{} <sprite index=0>", definition->cost);
    // "Buy Crunch" in English, and in each language its own words round the name.
    buyPanelTitle->text = Translate("boosters.buy_name", _boosterManager->GetBoosterName(boosterType));
}

void InGameBoostersUIManager::ShowBalance() { currentMoneyText->text = std::to_string(_gameData->GetCoins()); }

void InGameBoostersUIManager::OnClickBuyBooster() {
    inUse = true;
    const InGameBooster booster = currentChosenBooster;
    const BoosterItemSOS* definition = _boosterManager->FindDefinition(booster);
    if (!definition) return;
    // The exact price is enough: at a cost of 10, a balance of 10 buys and 9 brings the offer of
    // coins.
    if (_gameData->GetCoins() < definition->cost) {
        // The panel stays under the shop, and closing the shop leaves it.
        ScreensPort::Current().OfferCoins();
    } else {
        _boosterManager->EditBoosterCount(booster, 1);
        UpdateBoostersUI();
        ScreensPort::Current().PayCoins(definition->cost);
        // Closes the panel, then acts as a fresh tap on the booster's button. The stock was raised
        // above, so the tap leads on to use and not back to this panel.
        OnClickExitBooster();
        OnClickBooster(booster);
    }
    ShowBalance();
}

// Brings the bar back to rest from any of its states, and may be called when nothing is open. It
// leaves the picked targets in `BoostersLogic` alone: the activations call it first and then start
// the effect on that target.
void InGameBoostersUIManager::OnClickExitBooster() {
    hasTutorial = false;
    const Handle<BoostersLogic> effects = BoostersLogic::sharedInstance();
    if (effects) effects->FlashAllObjectsInList(false);
    SwitchHintDim(true);
    UpdateBoostersUI();
    if (effects) {
        effects->selectingAutoFitItem = false;
        effects->selectingCrunchItem = false;
    }
    inUse = false;
    hintPanel->GetObject().SetActive(false);
    buyMorePanel->SetActive(false);
    for (const ObjectHandle& page : hintPanels) page->SetActive(false);
    tutorialsParent->SetActive(false);
    for (const Handle<BoosterTutorial>& card : tutorials) card->GetObject().SetActive(false);
    hintPanelCloseButton->SetActive(true);
}

void InGameBoostersUIManager::BombColorActivated() {
    OnClickExitBooster();
    _boosterManager->EditBoosterCount(InGameBooster::booster2, -1);
    UpdateBoostersUI();
}

void InGameBoostersUIManager::ShrinkBoosterUI() { StartRoutine(Shrink()); }

Routine InGameBoostersUIManager::Shrink() {
    constexpr float kSeconds = 1;
    constexpr float kEndSpacing = 10;
    constexpr float kEndTopPadding = -134;
    constexpr float kSmallest = 0.7F;
    const Handle<RowLayout> row = buttonsParent->Get<RowLayout>();
    // The starting values are read once and each frame is worked out from them, so truncating the
    // padding does not add up over the frames.
    const float spacing = row->spacing;
    const int topPadding = static_cast<int>(row->padding.y);
    float time = 0;
    // It holds the end for as long as the bar lives.
    while (row) {
        time += Service<Clock>().Delta() / kSeconds;
        const float share = Clamp01(time);
        // Halfway, a spacing of 30 has come to 20, a top padding of 0 to -67, and the buttons'
        // scale to 0.85.
        row->spacing = spacing + (kEndSpacing - spacing) * share;
        row->padding.y =
            std::trunc(static_cast<float>(topPadding) + (kEndTopPadding - static_cast<float>(topPadding)) * share);
        // The children are asked for anew in each frame, so a button added later gets the scale
        // too.
        for (const ObjectHandle& button : buttonsParent->Children()) button->SetLocalScale(1 - (1 - kSmallest) * share);
        co_await NextFrame();
    }
}

void InGameBoostersUIManager::ShowBoosterTutorial() {
    // One at a time: a card that a new level found showing goes on showing.
    if (hasTutorial) return;
    auto& preferences = Service<Preferences>();
    for (const InGameBooster booster : kInGameBoosters) {
        const char* key = kTutorialKeys.at(IndexOf(booster));
        const bool isDue = Progress::Level() >= _boosterManager->FindDefinition(booster)->unlockLevel;
        // -1 stands for a key never written; any other value passes the booster over for good. One
        // that is not due is skipped without ending the loop, so the unlock levels need not rise
        // in the enum's order.
        if (preferences.GetInt(key, -1) != -1 || !isDue) continue;
        // Fills the stock up to the initial number instead of adding it: with an initial 3 and 1
        // in stock, 2 are given; with 5 in stock, none.
        const int missing =
            _boosterManager->FindDefinition(booster)->initialNumber - _boosterManager->GetBoosterCount(booster);
        if (missing > 0) _boosterManager->EditBoosterCount(booster, missing);
        UpdateBoostersUI();
        // Written as the card opens, not when the player has finished with it, because the top-up
        // has already been given.
        preferences.SetInt(key, 1);
        Introduce(booster);
        // One card for each call: a second booster due at the same level waits for a later one.
        return;
    }
}

// Touches neither the stock nor the preferences, so it can show the same card again without a
// second top-up.
void InGameBoostersUIManager::Introduce(InGameBooster booster) {
    inUse = true;
    tutorialsParent->SetActive(true);
    for (const InGameBooster each : kInGameBoosters) {
        if (each == booster) {
            tutorials.at(IndexOf(each))->Show(*_boosterManager);
        } else {
            tutorials.at(IndexOf(each))->GetObject().SetActive(false);
        }
    }
    hasTutorial = true;
    currentTutorial = booster;
}

void InGameBoostersUIManager::LeaveForNewLevel() {
    // Read first, because `OnClickExitBooster` clears the flag. `currentTutorial` survives that
    // call and still names the card to bring back.
    const bool hadTutorial = hasTutorial;
    if (inUse) OnClickExitBooster();
    // Its card comes back at step 1, since the free stock is given only once.
    if (hadTutorial) Introduce(currentTutorial);
}
