#pragma once

#include "engine/render/material.hpp"
#include "engine/scene/object.hpp"
#include "foundation/singletons/scene_singleton.hpp"

namespace engine {
class Camera;
}
class BlackoutFader;
class GameDataMeta;
class ItemData;
class ProgressBar;
class SceneData;

namespace Game {
class LevelManager;
}
namespace Ostrel::UIFramework {
class UIFrame;
}

/// Points at an item until it is in the truck, or gone.
class GoldenItemHint : public engine::Component {
public:
    REFLECT(GoldenItemHint, engine::Component)

    engine::Handle<ItemData> myItem;
    /// Kept over the middle of the item's top, upright on the screen.
    engine::Handle<engine::Object> bubble;
    /// The card inside it, kept wholly on the screen.
    engine::Handle<engine::Object> panel;

private:
    void OnLateUpdate() override;
    void KeepOnScreen(const engine::Camera& camera);
};

/// Turns one item of every third level to gold, and pays packages when it is packed. Without the meta flow it also
/// runs the customer screen's way home. It removes itself when home decoration is off.
class GoldenItemManager : public SceneSingleton<GoldenItemManager> {
public:
    REFLECT(GoldenItemManager, SceneSingleton<GoldenItemManager>)

    static bool IsGoldenLevel(int level);

    /// Without the meta flow, where no map has decided it.
    void CheckInGameForGoldenLevel();
    /// A level with an empty shelf is no golden level.
    void SetRandomItemToGolden(SceneData& sceneData);
    /// Notes at the win whether the golden item is in the truck; its packages come with the level's advance.
    void CheckIfGoldenItemInCarAfterWin();
    void BankWin();
    /// What a golden item is worth, packed or made up for by a video.
    void GrantPackages();

    void ShowGetMissedItemRvWindow();
    /// Showing it at the start of a home, with packages waiting, takes the player there.
    void SwitchInGameHomeButton(bool flag);
    void TurnOffInGameHomeButton() { SwitchInGameHomeButton(false); }
    void OnClickLoadHomeDecorationScene();

    engine::Material goldenMaterial;
    engine::Handle<GoldenItemHint> hintTemplate;
    engine::Handle<engine::Object> sparkleEffect;
    engine::Handle<engine::Object> HomeButtonCustomerWindow;
    engine::Handle<engine::Object> HomeButtonCustomerWindowNewFurnitureMark;
    engine::Handle<ProgressBar> HomeButtonCustomerWindowProgressBar;

    /// None once it has been split.
    engine::Handle<ItemData> goldenItem;
    bool goldenItemLevel = false;
    bool goldenItemWasInCar = false;
    /// A missed item is still to be offered, at the next customer.
    bool inGameCheckForGoldenItemRv = false;

private:
    void OnBecameShared() override;
    void OnStart() override;
    void Gild(ItemData& item) const;

    /// Won by the truck that has closed, and not yet granted.
    bool _packagesWon = false;
    engine::Handle<Game::LevelManager> _levelManager;
    engine::Handle<GameDataMeta> _GameData;
    engine::Handle<BlackoutFader> _BlackoutFader;
    engine::Handle<Ostrel::UIFramework::UIFrame> _uiFrame;
};
