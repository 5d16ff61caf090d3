#pragma once

#include "engine/core/math.hpp"
#include "engine/ui/sprite.hpp"
#include "foundation/save/level_difficulty.hpp"
#include "foundation/singletons/scene_singleton.hpp"

namespace engine {
class Image;
class Label;
}  // namespace engine
namespace Game {
class LevelManager;
class SettingsManager;
}  // namespace Game
namespace Ostrel::UIFramework {
class UIFrame;
}
class GameDataMeta;
class MainUi;

/// The meta flow's HUD: the fill bar, the level's stars and the buttons, dressed for the level's difficulty. The core
/// HUD still runs the level and reports to this one. It lives and dies with the puzzle scene.
class UIGameManager : public SceneSingleton<UIGameManager> {
public:
    REFLECT(UIGameManager, SceneSingleton<UIGameManager>)
    using ObjectHandle = engine::Handle<engine::Object>;

    /// The fill ratio, whether the level can be finished, and whether an item is over the roof.
    void UpdateProgressbar(float amount, bool isClearance, bool isCarRoof);
    /// Counts at once; the label follows when the star has flown to it.
    void AddStar(engine::Vec3 worldPosition);
    void RemoveStar();
    /// Celebrates, and then gives way to the level-complete screen.
    void ShowWinScreen();
    /// From the win on, the only way out of the scene is through the level-complete screen, which pays.
    bool IsLevelWon() const;

    /// These five do nothing once the level is won.
    void OnClickNextButton();
    void OnClickEraseButton();
    void OnClickRestart() { Restart(); }
    void OnClickExit();
    void Restart();
    void EnableEraseButton();

    ObjectHandle hud;
    LevelDifficultyTypes levelType = LevelDifficultyTypes::Normal;
    engine::Handle<engine::Label> levelText;
    /// The star counter.
    engine::Handle<engine::Label> startsText;
    engine::Handle<engine::Image> starIcon;
    engine::Handle<engine::Image> progressBarImage;
    /// The share filled, written on the bar.
    engine::Handle<engine::Label> progressBarText;
    ObjectHandle skipBtn;
    ObjectHandle nextBtn;
    ObjectHandle eraseBtn;
    engine::Handle<engine::Image> gameUIBG;
    engine::Handle<MainUi> mainUI;
    engine::Sprite normalBG;
    engine::Sprite hardBG;
    engine::Sprite superHardBG;
    std::vector<ObjectHandle> normalObjects;
    std::vector<ObjectHandle> hardObjects;
    std::vector<ObjectHandle> superHardObjects;
    ObjectHandle restartButton;
    /// Like the restart button, they make room for a customer's card.
    std::vector<ObjectHandle> packingGauges;
    /// Earned since the scene started: a restart keeps them.
    int levelStars = 0;

    /// The won level drives off: its stars are kept and join the race's score in that frame, and the race shows them
    /// climbing.
    void BankWin();

private:
    void OnBecameShared() override;
    void OnStart() override;
    void DelayedStart();
    void FollowCustomerScreen();
    void ShowPackingControls(bool show);
    void DressForDifficulty();
    void OpenLevelPass();

    engine::Handle<Ostrel::UIFramework::UIFrame> _uiFrame;
    engine::Handle<Game::SettingsManager> _settingsManager;
    engine::Handle<Game::LevelManager> _LevelManager;
    engine::Handle<GameDataMeta> _GameData;
};

/// The preference that holds the number of levels won before the one in play.
inline constexpr const char* kLevelNumberKey = "LevelNumber";
/// Keeps a won level's stars under the number of levels won before it, as the level-complete screen shows them: at
/// least one.
void StoreLevelStars(int stars);
