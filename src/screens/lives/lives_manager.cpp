/*
 * Works out returning lives from a single saved due date. UpdateLivesUI is the way in: it settles
 * the time that has passed, then starts a countdown that adds a life and sets a new date whenever
 * the old one passes, until the stock is full.
 */
#include "screens/lives/lives_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/label.hpp"
#include "foundation/save/game_data_meta.hpp"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

}  // namespace

DESCRIBE(LivesManager) {
    FIELDS(wordToShowOnFullLives, minutesToRefillASingleLife);
    STATE(currentTimeText, currentLivesText);
    INJECTED(_gameData);
    IMPLEMENTS(IInitializable);
}

int LivesManager::GetCurrentLives() const { return _gameData->GetCurrentLives(); }

int LivesManager::GetMaxLives() const { return _gameData->GetMaxLives(); }

DateTime LivesManager::GetDateWhenNeededAlife() const { return _gameData->GetDateWhenNeededAlife(); }

double LivesManager::RefillSeconds() const { return minutesToRefillASingleLife * kSecondsPerMinute; }

void LivesManager::ArmRefillClock() { _gameData->SetDateWhenNeededAlife(DateTime::Now().AddSeconds(RefillSeconds())); }

void LivesManager::AddLives(int n) {
    // Tested before the stock changes: at 5 of 5, taking one sets the date, and taking another
    // leaves that date alone.
    if (n < 0 && IsLivesFull()) ArmRefillClock();
    _gameData->AddLives(n);
}

void LivesManager::UpdateLivesUI(Handle<Label> timeText, Handle<Label> livesText) {
    currentTimeText = timeText;
    currentLivesText = livesText;
    // Without this, each call would leave one more countdown running.
    _countdown.Stop();
    if (!IsLivesFull()) CatchUp();
    _countdown = StartRoutine(CountDown());
}

// Adds only the whole intervals beyond the due date, and leaves the life of that date to
// CountDown. At 2 minutes a life and 5 minutes overdue, 2.5 becomes 2 here, and CountDown adds the
// third.
void LivesManager::CatchUp() {
    Log::Info("saved date:{}", GetDateWhenNeededAlife().ToString());
    const double overdue = DateTime::Now().SecondsSince(GetDateWhenNeededAlife()) / RefillSeconds();
    if (overdue >= 1) AddLives(static_cast<int>(std::min<double>(overdue, GetMaxLives())));
}

Routine LivesManager::CountDown() {
    while (!IsLivesFull()) {
        const double left = GetDateWhenNeededAlife().SecondsSince(DateTime::Now());
        if (left <= 0) {
            AddLives(1);
            ArmRefillClock();
            continue;
        }
        const auto seconds = static_cast<std::int64_t>(left);
        // Part seconds are cut off, so 119.4 shows as 01:59.
        Show(fmt::format("{:02}:{:02}", seconds / kSecondsPerMinute % kMinutesPerHour, seconds % kSecondsPerMinute));
        co_await RealSeconds(1);
    }
    Show(wordToShowOnFullLives);
}

void LivesManager::Show(std::string time) const {
    if (currentTimeText) currentTimeText->text = std::move(time);
    if (currentLivesText) currentLivesText->text = std::to_string(GetCurrentLives());
}
