#pragma once

#include "engine/motion/tween.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "screens/hud/main_ui_panels.hpp"

#include <any>
#include <optional>

class ItemData;
class PropsLoadUI;
class SceneData;

/// The puzzle scene's heads-up display, and the road of a level as the player sees it: the fill bar and the buttons
/// while packing, then the loss and its restart or the win and its reward. It lives and dies with the scene, and its
/// timers with it.
///
/// Its source is split by subject: main_ui_*.cpp here, and the end screens in rewards/.
class MainUi : public engine::Component {
public:
    REFLECT(MainUi, engine::Component)

    /// A level ends once. `ShowGame` begins the next.
    enum class Phase { Playing, Lost, Won };
    /// Where the coins of the last win are, between the win, the level's advance and the screen that shows them.
    enum class Settlement { Settled, Earned, Shown, Owed };

    /// Makes the game panel ready for a new level.
    void ShowGame();
    /// Refreshes the level and coin counters, and empties the fill bar and the shelf slider.
    void UpdateGameInfoLevel();
    /// False from a win until continue, and from a loss until the restart.
    bool IsPlaying() const { return _phase == Phase::Playing; }
    bool HasWon() const { return _phase == Phase::Won; }

    /// These four do nothing unless `IsPlaying`.
    void NextButtonClicked();
    /// The outcome of the video that skips the level.
    void ShowEndGameAfterRV(bool complete);
    /// Loads the level in play afresh, behind the loading overlay.
    void RestartLevel();
    /// Sends what is over the roof back to the shelf; with `CancelButtonAllTime`, the item moved last.
    void Undo();

    /// A tap on a continue button or on the lose panel.
    void OnEndGameClickBtn(engine::Handle<engine::Object> go, const engine::PointerEvent&, const std::any&);
    /// Pays `endGameGoldCount`: the win's coins as `PayWin` does, and at once what the wheel's video added.
    void GiveReward();
    /// The won level drives off: from this frame on its coins are owed, or paid when their screen has been.
    void BankWin();
    /// The screen that shows the win's coins arriving pays them: now when they are owed, else with the advance.
    void PayWin();

    /// Its children are the effects that greet an end screen.
    engine::Handle<engine::Object> _ribbonsRoot;
    MainUiStartInfo startInfo;
    MainUiGameInfo gameInfo;
    MainUiDieInfo dieInfo;
    MainUiEndGameInfo endGameInfo;
    MainUiEndGameInfo oldEndGameInfo;
    /// The fill ratio of the last report.
    float clearanceRatio = 0;
    /// The reward that continue will grant, as the wheel may have multiplied it.
    int endGameGoldCount = 0;
    std::string encouragementStr = "TERRIFIC!,GOOD!,GREAT!,INCREDIBLE!,WONDERFUL!";
    /// Whether this level's fill ratio has passed 25, 50 and 80 %.
    bool bili25 = false;
    bool bili50 = false;
    bool bili80 = false;
    /// Coins a cube, as the coin popup shows them.
    int goldBeishu = 5;
    engine::Handle<PropsLoadUI> propsLoadUI;

private:
    void OnWake() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void ShowStart();
    void WireControls();
    void ListenToThePuzzle();
    void HideGameUI();
    void EmptyBars();
    void OnShelfSlider(float value);
    void OnGameClickBtn(engine::Handle<engine::Object> go, const engine::PointerEvent&, const std::any&);
    void onHandleInput(bool canHandleInput);

    // Progress reports.
    void UpdateUiProgressBar(bool isClearance, float bili, bool isCarRoof, engine::Handle<ItemData> addgoldItem);
    void SetEncouragementText(float ratio);
    void ShowEncouragement();
    /// The word stands at the top, unless a hint's caption is there: then just below it, since both drawn in one
    /// place could not be read.
    void KeepEncouragementClear();
    void ShowUndo(bool isCarRoof);
    void PopCoins(const ItemData& item);
    void SayBackOnShelf(engine::Handle<ItemData> item);

    // Winning and losing.
    /// None unless the level in play may still be changed.
    engine::Handle<SceneData> OpenLevel() const;
    void Win();
    void ShowEndGameFS();
    void ShowDie();
    void DieRestart();
    void ReloadLevel();

    // The end screens.
    int CountReward() const;
    void ShowEndGameGeneric();
    void ShowEndGameAfterAd();
    void ShowOldEndGameAfterAd();
    void OpenEndScreen(MainUiEndGameInfo& screen);
    void ThrowRibbons();
    void CountUp(MainUiEndGameInfo& screen);
    void OfferContinue(MainUiEndGameInfo& screen);
    void CloseEndScreens();
    void Continue();

    // Hints.
    void UpdateTutorial();
    bool CheckDragHint();
    bool CheckTurnHint();
    void CheckScrollHint();
    void ShowTurnHint();
    void HideHints();

    // The meta flow, where another HUD has the buttons and takes over a win.
    static bool IsMetaFlow();
    static void ForwardProgressToMetaHud(float ratio, bool isClearance, bool isCarRoof);
    static void ShowMetaWinScreen();

    Phase _phase = Phase::Playing;
    Settlement _settlement = Settlement::Settled;
    /// What the last win earned, before any video.
    int _winEarnings = 0;
    /// It stays in play until it drives off, and the wheel can be left sooner than that.
    engine::Handle<SceneData> _wonLevel;
    engine::Tween _encouragement;
    /// Where the word stands when no caption is in its way, in screen points; taken where the template puts it.
    std::optional<engine::Vec2> _encouragementHome;
    engine::Tween _backOnShelf;
};

ENUM_NAMES(MainUi::Phase, Playing, Lost, Won)
ENUM_NAMES(MainUi::Settlement, Settled, Earned, Shown, Owed)

/// Whether the player has been stuck on a level for long enough to be offered the video that skips it.
bool IsSkipOnOffer(bool canFinish);
