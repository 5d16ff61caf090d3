/*
 * Runs the two rent pop-ups, one that pays and one that shows the progress towards the first home.
 * The paying screen copies its texts and ready flag from PassiveIncomeManager at opening, and the
 * plain claim and the one behind a rewarded video meet in GiveIncome. There the flag is cleared,
 * the coins are booked, a new period begins and the coin animation starts before the screen
 * closes.
 */
#include "screens/home/income_screens.hpp"

#include "engine/ui/label.hpp"
#include "foundation/save/game_data_meta.hpp"
#include "frameworks/screens/ui_frame.hpp"
#include "publisher/brelkit.hpp"
#include "screens/home/passive_income_manager.hpp"
#include "screens/home/progress_bar.hpp"
#include "screens/menu/effects_panel.hpp"
#include "screens/menu/inventory_panel.hpp"
#include "screens/shell/inventory_manager.hpp"

using namespace engine;

namespace {

constexpr int kWorthOfFlyingCoin = 5;

}  // namespace

DESCRIBE(IncomeEnabledScreen) {
    INJECTED(_inventoryManager, _uiFrame, _GameData);
    FIELDS(timerText, timerText2, incomecountText, incomecountText2, homeCount);
    FIELDS(claimButton, claimButton2, claimText, waitText, exitButton);
    OPERATIONS(GiveIncome, OnClickCollectDoubleRv, OnClickClosePopUp);
}

void IncomeEnabledScreen::OnOpening() {
    const PassiveIncomeManager& income = *PassiveIncomeManager::sharedInstance();
    // Read once, so a period that ends while the screen is open brings up the claim buttons only
    // at the next opening.
    const bool ready = income.readyToReciveIncome;
    for (const auto& control : {claimButton, claimButton2, claimText}) control->SetActive(ready);
    for (const auto& control : {waitText, exitButton}) control->SetActive(!ready);
    timerText->GetObject().SetActive(!ready);

    homeCount->text = "x" + std::to_string(_GameData->GetCurrentHome(true));
    incomecountText->text = std::to_string(income.incomeRatePerDay);
    incomecountText2->text = incomecountText->text;
    timerText->text = income.timerText->text;
    if (timerText2) timerText2->text = timerText->text;
}

void IncomeEnabledScreen::OnClickCollectDoubleRv() {
    Brelkit::ShowRewardedVideo({this, &IncomeEnabledScreen::GiveDoubleIncome}, "GiveDoubleIncome");
}

void IncomeEnabledScreen::GiveDoubleIncome(bool success) {
    // Without success nothing is paid, the rent stays due and the screen stays open.
    if (success) GiveIncome(true);
}

void IncomeEnabledScreen::GiveIncome(bool doubleIncome) {
    PassiveIncomeManager& income = *PassiveIncomeManager::sharedInstance();
    // Testing and clearing the flag in one step makes a period pay once: a second tap, or a video
    // that ends after a plain claim, finds it false.
    if (!std::exchange(income.readyToReciveIncome, false)) return;

    const int amount = income.incomeRatePerDay * (doubleIncome ? 2 : 1);
    _inventoryManager->AddCoinsWithoutUIChange(amount);
    // The new start time must be saved before Init reads it. The other way round, Init would find
    // the old period over and make the rent ready again.
    income.ResetLastusageTime();
    income.Init();
    FlyCoins(amount);
    UI_Close();
}

void IncomeEnabledScreen::FlyCoins(int amount) {
    const auto header = _uiFrame->GetScreen<Game::InventoryPanel>();
    // The rent is a multiple of 100, so it divides evenly: 200 flies as 40 coins worth 5 each.
    _uiFrame->GetScreen<Game::EffectsPanel>()->DoCoinsAnimation(amount / kWorthOfFlyingCoin,
                                                                Vec2(GetObject().Position()), header->coinsIcon,
                                                                header->coinsCountText, kWorthOfFlyingCoin);
}

DESCRIBE(IncomeDisabledScreen) {
    FIELDS(myProgressBar);
    OPERATIONS(OnClickClosePopUp);
}

void IncomeDisabledScreen::OnOpening() { myProgressBar->UpdateProgressBar(); }
