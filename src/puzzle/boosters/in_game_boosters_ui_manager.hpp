#pragma once

#include "engine/core/routine.hpp"
#include "foundation/singletons/scene_singleton.hpp"
#include "puzzle/boosters/boosters_manager.hpp"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// The first-use card of one booster: step 1 asks for a press of its button, step 2 for the item or the use button.
class BoosterTutorial : public engine::Component {
public:
    REFLECT(BoosterTutorial, engine::Component)

    /// Fills the card in for its booster, at step 1.
    void Show(const BoostersManager& boosters);
    void SwitchStep();

    InGameBooster booster = InGameBooster::booster1;
    engine::Handle<engine::Object> step1;
    engine::Handle<engine::Object> step2;
    engine::Handle<engine::Object> buttonPanel;
    engine::Handle<engine::Label> boosterName;
    engine::Handle<engine::Label> boosterCOunt;
    engine::Handle<engine::Image> boosterImage;
};

/// The booster bar of the meta flow's HUD: the three buttons with their counts or locks, the hint that asks for an
/// item or a press of "use", the panel that sells one more for coins, and each booster's first-use card. It lives with
/// the puzzle scene. The lock follows the level that the scene began with.
///
/// The lists below hold one entry for each booster, in the order of `InGameBooster`.
class InGameBoostersUIManager : public SceneSingleton<InGameBoostersUIManager> {
public:
    REFLECT(InGameBoostersUIManager, SceneSingleton<InGameBoostersUIManager>)
    using ObjectHandle = engine::Handle<engine::Object>;

    /// Open a booster: its buy panel when none is left, else its selection or its hint.
    void OnClickBooster1() { OnClickBooster(InGameBooster::booster1); }
    void OnClickBooster2() { OnClickBooster(InGameBooster::booster2); }
    void OnClickBooster3() { OnClickBooster(InGameBooster::booster3); }
    /// The hint's "use" button, which only the roof's hint has.
    void OnClickUsePowerUp();
    /// Spend one and start the effect; the auto-fit and the roof spend only when they succeed.
    void OnClickActivateBooster1();
    void OnClickActivateBooster2();
    void OnClickActivateBooster3();
    void OnClickBuyBooster();
    /// Leaves selection and hides every panel.
    void OnClickExitBooster();
    /// Leaves selection and spends one auto-fit for nothing. No control of the bar is bound to it.
    void BombColorActivated();
    /// Over a second, draws the buttons together and up and shrinks them to 0.7, and holds them so. Nothing starts it.
    void ShrinkBoosterUI();
    void ShowBuyPanel(InGameBooster boosterType);
    /// The first booster, in order, that the level has reached and that is not yet introduced: tops its stock up and
    /// shows its card.
    void ShowBoosterTutorial();
    void UpdateBoostersUI();
    /// A new level ends selection and every panel, but not a first-use card.
    void LeaveForNewLevel();
    void SwitchHintDim(bool flag);

    /// The bar has the player's attention, and the puzzle ignores the pointer.
    bool inUse = false;
    bool hasTutorial = false;
    InGameBooster currentTutorial = InGameBooster::booster1;
    InGameBooster currentChosenBooster = InGameBooster::booster1;

    std::vector<engine::Handle<engine::Image>> boosterImages;
    std::vector<engine::Handle<engine::Image>> hintImages;
    std::vector<ObjectHandle> unlockedObjs;
    std::vector<ObjectHandle> lockedObjs;
    /// The badge that invites the player to get more, shown when none is left.
    std::vector<ObjectHandle> addMoreObjs;
    std::vector<engine::Handle<engine::Label>> usageTexts;
    std::vector<engine::Handle<engine::Label>> unlockLevelTexts;
    /// Its own image is the backdrop.
    engine::Handle<engine::Image> hintPanel;
    ObjectHandle hintPanelCloseButton;
    std::vector<ObjectHandle> hintPanels;
    /// The row of the three buttons, with a `RowLayout`.
    ObjectHandle buttonsParent;
    ObjectHandle buyMorePanel;
    engine::Handle<engine::Label> buyPanelTitle;
    engine::Handle<engine::Image> buyBoosterIcon;
    engine::Handle<engine::Label> buyPriceText;
    engine::Handle<engine::Label> currentMoneyText;
    ObjectHandle tutorialsParent;
    std::vector<engine::Handle<BoosterTutorial>> tutorials;

private:
    void OnStart() override;
    /// The bar may be hidden at the start, behind the customers, and asked to act all the same.
    void Prepare();
    void HideBar();
    void OnClickBooster(InGameBooster booster);
    void Introduce(InGameBooster booster);
    engine::Routine Shrink();
    void ShowBalance();
    bool IsUnlocked(InGameBooster booster) const;
    static std::size_t IndexOf(InGameBooster booster) { return static_cast<std::size_t>(booster); }

    engine::Handle<GameDataMeta> _gameData;
    engine::Handle<BoostersManager> _boosterManager;
    std::array<bool, kInGameBoosters.size()> _isUnlocked{};
    bool _isPrepared = false;
};
