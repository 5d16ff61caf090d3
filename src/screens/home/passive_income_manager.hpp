#pragma once

#include "engine/scene/object.hpp"
#include "foundation/clock/date_time.hpp"
#include "foundation/singletons/scene_singleton.hpp"

class GameDataMeta;
class ProgressBar;

namespace engine {
class Label;
}
namespace Ostrel::UIFramework {
class UIFrame;
}

/// The menu's rent button. Finished homes pay once in twelve hours of the local clock, and rent does not pile up.
/// It removes itself unless both the meta flow and home decoration are on.
class PassiveIncomeManager : public SceneSingleton<PassiveIncomeManager> {
public:
    REFLECT(PassiveIncomeManager, SceneSingleton<PassiveIncomeManager>)

    /// Takes its state from the save record.
    void Init();
    /// With `forceSpeed`, as if the period were over.
    void UpdateTimer(bool forceSpeed);
    /// Shows that many minutes as the time left.
    void ConvertToHours(int minutes);
    /// Starts a new period now.
    void ResetLastusageTime();
    void ForceFinishTime();
    void OnClickIncomeButton();

    engine::Handle<engine::Object> timerParent;
    engine::Handle<engine::Label> timerText;
    /// Takes the countdown's place until the first home is finished.
    engine::Handle<ProgressBar> myProgressBar;
    engine::Handle<engine::Object> newPiecesMark;
    engine::Handle<engine::Object> rentButton;
    /// A debugging switch: the next frame ends the period.
    bool forceSpeedTimer = false;

    /// What one collection pays.
    int incomeRatePerDay = 0;
    bool readyToReciveIncome = false;

private:
    void OnBecameShared() override;
    void OnStart() override { Init(); }
    void OnUpdate() override;

    engine::Handle<GameDataMeta> _GameData;
    engine::Handle<Ostrel::UIFramework::UIFrame> _uiFrame;
    DateTime lastusageTime;
    bool incomeSystemEnabled = false;
    /// The seconds of the countdown. The clock is read again each time they run out.
    float calculationTimer = 0;
    /// In the last hour the countdown shows `lastMinutes` and the seconds.
    bool lastHour = false;
    std::string lastMinutes;
};
