#pragma once

#include "engine/scene/component.hpp"
#include "foundation/clock/date_time.hpp"
#include "frameworks/injection/lifecycle.hpp"

class GameDataMeta;

namespace engine {
class Label;
}

/// The player's lives and their refill, for the run. It writes to the two labels that a screen last handed to it,
/// and counts on when those have gone.
class LivesManager : public engine::Component, public Ostrel::InjectionFramework::IInitializable {
public:
    REFLECT(LivesManager, engine::Component)

    void Init() override {}

    int GetCurrentLives() const;
    int GetMaxLives() const;
    bool IsLivesFull() const { return GetCurrentLives() >= GetMaxLives(); }
    /// When the next life is due. It means nothing while lives are full.
    DateTime GetDateWhenNeededAlife() const;

    /// Taking from a full stock starts the refill clock.
    void AddLives(int n);
    void AddLifeManually() { AddLives(1); }
    void UseLifeManually() { AddLives(-1); }
    void RefillLivesManually() { AddLives(GetMaxLives()); }

    /// Adds the lives that came due meanwhile, shows the result, and keeps counting down while some are missing.
    void UpdateLivesUI(engine::Handle<engine::Label> timeText, engine::Handle<engine::Label> livesText);
    void ForceStopUpdatingTimerText() const { _countdown.Stop(); }
    engine::Handle<engine::Label> GetCurrentTimeText() const { return currentTimeText; }

    std::string wordToShowOnFullLives = "FULL";
    double minutesToRefillASingleLife = 2;

private:
    double RefillSeconds() const;
    void ArmRefillClock();
    void CatchUp();
    engine::Routine CountDown();
    void Show(std::string time) const;

    engine::Handle<GameDataMeta> _gameData;
    engine::RoutineHandle _countdown;
    engine::Handle<engine::Label> currentTimeText;
    engine::Handle<engine::Label> currentLivesText;
};
