/*
 * Keeps the rent countdown of the menu. Init takes the number of finished homes and the start of
 * the period from the save record and shows either the countdown or the progress bar. OnUpdate
 * then runs the seconds by frame time and has UpdateTimer compare the clock with the start about
 * once a minute, until the rent is ready. The ready flag is set here but cleared by the screen
 * that pays, which must then call ResetLastusageTime and Init, in that order.
 */
#include "screens/home/passive_income_manager.hpp"

#include "engine/core/clock.hpp"
#include "engine/ui/label.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/save/game_data_meta.hpp"
#include "frameworks/screens/ui_frame.hpp"
#include "screens/home/income_screens.hpp"
#include "screens/home/progress_bar.hpp"

#include <cmath>

using namespace engine;

namespace {

constexpr int kCoinsPerHome = 100;
constexpr int kPeriodMinutes = 720;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;
constexpr double kDaySeconds = 24 * kMinutesPerHour * kSecondsPerMinute;

}  // namespace

DESCRIBE(PassiveIncomeManager) {
    INJECTED(_GameData, _uiFrame);
    FIELDS(timerParent, timerText, myProgressBar, newPiecesMark, rentButton, forceSpeedTimer);
    STATE(lastusageTime, incomeRatePerDay, calculationTimer, readyToReciveIncome, incomeSystemEnabled, lastHour);
    OPERATIONS(OnClickIncomeButton);
}

void PassiveIncomeManager::OnBecameShared() {
    if (PreLoader::abTestsConfig->HouseBuildMeta && PreLoader::abTestsConfig->GameMeta) return;
    SetEnabled(false);
    rentButton->Destroy();
    GetObject().Destroy();
}

// Runs at the start and again after each payment. It can raise the ready flag through UpdateTimer
// but does not lower it, so the payer clears it first.
void PassiveIncomeManager::Init() {
    const int homes = _GameData->GetCurrentHome(true);
    incomeSystemEnabled = homes > 0;
    timerParent->SetActive(incomeSystemEnabled);
    myProgressBar->GetObject().SetActive(!incomeSystemEnabled);
    if (incomeSystemEnabled) {
        lastusageTime = _GameData->GetIncomeTime();
        incomeRatePerDay = kCoinsPerHome * homes;
        calculationTimer = kSecondsPerMinute;
        UpdateTimer(false);
    } else {
        myProgressBar->UpdateProgressBar();
    }
    if (_GameData->GetAvailableFurniture() > 0 && newPiecesMark) newPiecesMark->SetActive(true);
}

void PassiveIncomeManager::OnUpdate() {
    if (!incomeSystemEnabled) return;
    if (!readyToReciveIncome) {
        calculationTimer -= Service<Clock>().Delta();
        // The count runs from 59 down to -1, which is sixty seconds, before the clock is read
        // again.
        if (calculationTimer <= -1) {
            calculationTimer = kSecondsPerMinute - 1;
            UpdateTimer(false);
        }
    }
    // Written on each frame of the last hour, such as "05m:42s" with 42.7 seconds on the timer.
    // UpdateTimer clears `lastHour` when the rent is ready, or this line would write over "Ready".
    if (lastHour) timerText->text = fmt::format("{}:{}s", lastMinutes, static_cast<int>(calculationTimer));
    if (std::exchange(forceSpeedTimer, false)) UpdateTimer(true);
}

void PassiveIncomeManager::UpdateTimer(bool forceSpeed) {
    // A forced call uses 1440 minutes, well past the period of 720, and leaves the stored start
    // time as it is.
    const double elapsed = forceSpeed ? kDaySeconds : DateTime::Now().SecondsSince(lastusageTime);
    // Only whole minutes count as elapsed, so the rent is not ready early. After 5430 seconds, 90
    // minutes have gone and 630 are left, shown as "10h:30m".
    const int minutesLeft = RoundToInt(kPeriodMinutes - std::trunc(elapsed / kSecondsPerMinute));
    if (minutesLeft > 0) {
        ConvertToHours(minutesLeft);
        return;
    }
    readyToReciveIncome = true;
    lastHour = false;
    timerText->text = "Ready";
}

void PassiveIncomeManager::ConvertToHours(int minutes) {
    const int hours = minutes / kMinutesPerHour;
    lastHour = hours <= 0;
    lastMinutes = fmt::format("{:02}m", minutes % kMinutesPerHour);
    // Below one hour no text is set here, since OnUpdate writes it with the seconds: 60 minutes
    // give "01h:00m", while 59 only set `lastHour` and `lastMinutes`.
    if (!lastHour) timerText->text = fmt::format("{:02}h:{}", hours, lastMinutes);
}

void PassiveIncomeManager::ResetLastusageTime() {
    _GameData->ResetIncomeTime();
    lastusageTime = _GameData->GetIncomeTime();
}

void PassiveIncomeManager::ForceFinishTime() {
    // Unlike a forced UpdateTimer, this moves the start itself a day back and saves it, so a later
    // Init also finds the period over.
    lastusageTime = DateTime::Now().AddSeconds(-kDaySeconds);
    _GameData->lastusageTime = lastusageTime;
    _GameData->Save();
    UpdateTimer(false);
}

void PassiveIncomeManager::OnClickIncomeButton() {
    _uiFrame->Open(incomeSystemEnabled ? IncomeEnabledScreen::Type() : IncomeDisabledScreen::Type());
}
