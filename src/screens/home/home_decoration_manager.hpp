#pragma once

#include "engine/scene/object.hpp"
#include "foundation/singletons/scene_singleton.hpp"

class BlackoutFader;
class CustomizeFurnitureUI;
class FurniturePlaceHolder;
class GameDataMeta;
class HomeDecoration;
class ProgressBar;
class RoomDecoration;

namespace engine {
class Blur;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine
namespace Game {
class LevelManager;
}
namespace Ostrel::UIFramework {
class UIFrame;
}

/// Runs a visit to the home: it shows a package, opens it at a tap, puts the piece on the placeholder that is tapped
/// next, and goes round again until the packages run out or the room is full.
class HomeDecorationManager : public SceneSingleton<HomeDecorationManager> {
public:
    REFLECT(HomeDecorationManager, SceneSingleton<HomeDecorationManager>)

    static engine::Handle<HomeDecorationManager> sharedInstace() { return sharedInstance(); }

    /// Shows the idle state instead when the room is full, or when no package is stored and it is not `forced`.
    void ShowPackage(bool forced);
    void OnClickOpenPackage();
    void EnablePlaceHolders();
    /// The shown placeholder under a point of the screen, if any.
    engine::Handle<FurniturePlaceHolder> PlaceHolderAt(engine::Vec2 screenPoint) const;
    /// Only redraws the progress bar.
    void PlaceFurniture();
    /// Places the next piece without a package.
    void CheatSkipFurniture();

    void ShowAnotherItemRVWindow();
    void OnClickGetAnotherFurniture();
    void OpenAnotherPackage(bool success);
    void OnClickGetPet();
    void GetPet(bool success);
    void GoBackToMainMenu();

    std::vector<engine::Handle<HomeDecoration>> homes;
    engine::Handle<engine::Object> prizePackage;
    /// Holds the small model of the piece in the package.
    engine::Handle<engine::Object> prizeFurniture;
    int placeHolderMask = 0;
    engine::Handle<engine::ParticleSystem> packageConfiti;
    engine::Handle<engine::ParticleSystem> miniFurnitureHideEffect;
    /// Where the small model waits while the player chooses.
    engine::Handle<engine::Object> miniFurnitureMoveDOwnTarget;
    engine::Handle<ProgressBar> myProgressBar;
    engine::Handle<engine::Object> exitButton;
    engine::Handle<engine::Object> tapToOpenPanal;
    engine::Handle<engine::Object> pickSpotHint;
    engine::Handle<engine::Image> dimPanal;
    float dimValue = 0.5F;
    engine::Handle<engine::Blur> blurMaterial;
    engine::Handle<engine::Label> moreFurnitureText;
    engine::Handle<CustomizeFurnitureUI> customizeFurnitureUI;

    /// The room's last piece was placed in this visit; the save record is already in the next room.
    bool roomCleared = false;
    bool choosingPosition = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void HandleDebugKeys();

    RoomDecoration& Room() const;
    void ShowIdleControls(bool shown);
    void FillPackage();
    engine::Routine OpenPackage();
    /// From 0, clear, to 1, dimmed and blurred.
    void Dim(float from, float to, float seconds);
    void Place(int posIndex);
    void RemoveMiniature();
    void OfferNextPackage();

    engine::Handle<GameDataMeta> _GameData;
    engine::Handle<BlackoutFader> _BlackoutFader;
    engine::Handle<Game::LevelManager> _LevelManager;
    engine::Handle<Ostrel::UIFramework::UIFrame> _uiFrame;
    /// The home of this visit, which stays when the save record moves on to the next.
    engine::Handle<HomeDecoration> _home;
    /// One more package may still be offered for a video in this visit.
    bool willShowAnotherItemRV = false;
};
