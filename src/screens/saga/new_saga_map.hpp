#pragma once

#include "engine/ui/sprite.hpp"
#include "foundation/save/level_difficulty.hpp"
#include "foundation/singletons/singleton_mb.hpp"

#include "engine/motion/tween.hpp"

class GiftManager;
class SagaStage;
class SagaTruck;

namespace engine {
class CanvasGroup;
class ScrollView;
}  // namespace engine
namespace Game {
class LevelManager;
}
namespace Ostrel::UIFramework {
class UIFrame;
}

/// The road of stages on the menu's home page, around the player's next level.
///
/// Building it also tells the level service how hard that level is and whether it holds a golden item. Arriving on
/// every tenth stage opens a gift, once.
class NewSagaMap : public SingletonMB<NewSagaMap> {
public:
    REFLECT(NewSagaMap, engine::Component)

    void InitSagaMap();
    /// The stages vanish at once and are destroyed one a frame, so a new map may be built straight away.
    void ClearSagaMap();
    engine::Routine ClearSagaMapRoutine();

    static LevelDifficultyTypes GetLevelType(int stage);
    /// Opens the stage's gift if it is due, as soon as the truck shop is out of the way.
    void CheckForGift(int stage);
    bool CheckForGoldenFurnitureLevel() const;
    /// Scrolls to a stage and, `delay` after arriving, back to the current one.
    void SagaMapAnimation(int targetStage, float delay, float climbSeconds, float descentSeconds);
    void StopPinPopUp();

    engine::Handle<engine::ScrollView> scrollView;
    engine::Handle<engine::Object> scrollContent;
    engine::Handle<SagaStage> scrollItemTemplate;
    engine::Handle<SagaTruck> truckTemplate;
    /// The page's ways out of the menu, which are held while a gift is due.
    engine::Handle<engine::CanvasGroup> pageButtons;
    engine::Handle<engine::Object> FirstTryPop;
    /// Flies to the rent button after a golden item was packed.
    engine::Sprite parcelIcon;

    /// The player's next level.
    int levelNumber = 0;
    engine::Handle<SagaStage> currentStage;
    /// Of the last build, from the lowest number up.
    std::vector<engine::Handle<SagaStage>> Stages;

private:
    void OnUpdate() override;

    void CreateStage(int number);
    static void AddHardArtToStage(SagaStage& stage);
    void ShowAsPassed(SagaStage& stage);
    void ShowAsCurrent(SagaStage& stage);
    void ScrollToCurrentStage();
    engine::Tween ScrollTo(const SagaStage& stage, float seconds);
    void FlyPackage();
    static engine::Routine CheckForGiftRoutine(engine::Handle<NewSagaMap> map, int stage);

    engine::Handle<Game::LevelManager> _LevelManager;
    engine::Handle<GiftManager> _giftManager;
    engine::Handle<Ostrel::UIFramework::UIFrame> _uiFrame;
    engine::Tween pinPopUp;
};
