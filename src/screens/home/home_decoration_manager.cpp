/*
 * Drives the loop of a home visit through a state flag and a few delayed calls. OnStart loads the
 * room, then either celebrates a gift still due or calls ShowPackage. Opening the package starts a
 * routine that ends by enabling the placeholders and setting choosingPosition; while that is set,
 * OnUpdate turns a press into a ray and hands the index of the placeholder it hits to Place. Place
 * spends a package, unlocks the piece and schedules OfferNextPackage, which leads back to
 * ShowPackage. Rewarded videos add a package or a pet, through callbacks that do nothing on
 * failure.
 */
#include "screens/home/home_decoration_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/motion/tween.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/box_collider.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/blur.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/boot/scene_names.hpp"
#include "foundation/host/game_utils.hpp"
#include "foundation/save/game_data_meta.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "foundation/sound/haptic_manager.hpp"
#include "foundation/sound/ui_sound.hpp"
#include "frameworks/screens/ui_frame.hpp"
#include "publisher/brelkit.hpp"
#include "puzzle/game/game_config.hpp"
#include "screens/home/customize_furniture_ui.hpp"
#include "screens/home/furniture.hpp"
#include "screens/home/furniture_place_holder.hpp"
#include "screens/home/get_another_furniture_popup.hpp"
#include "screens/home/pet_manager.hpp"
#include "screens/home/progress_bar.hpp"
#include "screens/home/room_decoration.hpp"
#include "screens/shell/blackout_fader.hpp"
#include "screens/shell/level_manager.hpp"

using namespace engine;

namespace {

constexpr float kFrameDelay = 0.2F;
constexpr float kPackageGrowSeconds = 0.65F;
constexpr float kPackageDegreesPerSecond = 10;
constexpr float kDimOnSeconds = 1;
constexpr float kDimOffSeconds = 0.6F;
constexpr float kBlurRadius = 24;
constexpr float kRayLength = 1000;
constexpr float kMiniatureHideDelay = 0.1F;
constexpr float kNextPackageDelay = 1.5F;

void ScaleSteadily(Object& object, float to, float seconds) { TweenScale(object, to, seconds).SetEase(Ease::Linear); }

}  // namespace

DESCRIBE(HomeDecorationManager) {
    INJECTED(_GameData, _BlackoutFader, _LevelManager, _uiFrame);
    FIELDS(homes, prizePackage, prizeFurniture, placeHolderMask, packageConfiti, miniFurnitureHideEffect,
           miniFurnitureMoveDOwnTarget);
    FIELDS(myProgressBar, exitButton, tapToOpenPanal, pickSpotHint, dimPanal, dimValue, blurMaterial, moreFurnitureText,
           customizeFurnitureUI);
    STATE(roomCleared, choosingPosition, willShowAnotherItemRV);
    OPERATIONS(OnClickOpenPackage, OnClickGetPet, GoBackToMainMenu, PlaceFurniture);
}

void HomeDecorationManager::OnStart() {
    if (!_GameData) Log::Info("injection failed");
    // The saved index must lie within the list, as `at` throws for one outside it.
    _home = homes.at(_GameData->GetCurrentHome(false));
    _home->LoadRoom(_GameData->GetCurrentRoom());
    if (_GameData->GetAvailableFurniture() > 0) {
        // Set only when the visit starts with a package in store, and cleared once the popup
        // opens, so a visit that starts with none does not get the offer.
        willShowAnotherItemRV = true;
        _LevelManager->gotGoldenItem = false;
    }
    if (const auto due = RoomClearScreen::DueGift()) {
        // The last visit cleared a room and ended before its gift was opened.
        roomCleared = true;
        Room().Celebrate(*due);
    } else {
        ShowPackage(false);
    }
    myProgressBar->UpdateProgressBar();
    Invoke([this] { _uiFrame->Initialize(); }, kFrameDelay);
}

// Dereferences without a check, so it may be called only once the home has a loaded room.
RoomDecoration& HomeDecorationManager::Room() const { return *_home->currentLoadedRoom; }

void HomeDecorationManager::OnUpdate() {
    if (Service<Application>().debug) HandleDebugKeys();
    const Input& input = Service<Input>();
    // Presses count only between the end of OpenPackage and the placing of the piece.
    if (!choosingPosition || !input.Pressed()) return;
    if (const auto place = PlaceHolderAt(input.Pointer())) Place(place->GetPosIndex());
}

void HomeDecorationManager::HandleDebugKeys() {
    const Input& input = Service<Input>();
    if (input.KeyPressed(Key::X)) CheatSkipFurniture();
    if (input.KeyPressed(Key::Z)) _GameData->EditAvailableFurniture(1);
    if (input.KeyPressed(Key::C)) ShowPackage(false);
}

void HomeDecorationManager::ShowIdleControls(bool shown) {
    Room().ShowPetRv(shown);
    exitButton->SetActive(shown);
}

void HomeDecorationManager::ShowPackage(bool forced) {
    const int stored = _GameData->GetAvailableFurniture();
    // A full room wins even over `forced`, since there is no next piece to put in the package.
    const bool idle = Room().IsFull() || (!forced && stored <= 0);
    ShowIdleControls(idle);
    if (idle) return;

    customizeFurnitureUI->SwitchThisPanal(false);
    tapToOpenPanal->SetActive(true);
    // A single package gets no count. The label is cleared when a package is opened, so an old
    // number does not linger.
    if (stored >= 2) moreFurnitureText->text = fmt::format("x{} Items", stored);
    Dim(0, 1, kDimOnSeconds);
    FillPackage();

    prizePackage->SetLocalScale(0);
    prizePackage->SetActive(true);
    ScaleSteadily(*prizePackage, 1, kPackageGrowSeconds);
    // Each loop lasts a second and goes on from where the last one ended, 10 degrees at a time, so
    // a full turn takes 36 seconds. It has no end of its own: OpenPackage kills it.
    TweenRotation(*prizePackage, kUp * kPackageDegreesPerSecond, 1)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Incremental);
    PlayUiSound(UiSound::Whoosh);
}

void HomeDecorationManager::FillPackage() {
    prizeFurniture->DestroyChildren();
    const Handle<Object> miniature = Instantiate(Room().GetNextFurnitureToUnlock()->mintureModel, prizeFurniture);
    miniature->ResetLocalPose();
    // The package has a camera of its own, which draws over the dim.
    GameUtils::SetLayer(miniature, prizeFurniture->layer);
    miniature->SetActive(true);
}

void HomeDecorationManager::OnClickOpenPackage() {
    tapToOpenPanal->SetActive(false);
    moreFurnitureText->text.clear();
    StartRoutine(OpenPackage());
}

// Plays the opening as timed steps, each wait at least as long as the tweens started before it.
// The package shrinks and swells, gives way to the miniature, and the miniature moves to its
// waiting place. The waits add up to 0.26 + 0.25 + 0.7 + 1 = 2.21 seconds before a spot can be
// chosen.
Routine HomeDecorationManager::OpenPackage() {
    HapticManager::PlayLightHaptic();
    AudioManager::instance().PlayOneAudio(GameConfig::openPackageSFX);
    ScaleSteadily(*prizePackage, 0.5F, 0.25F);
    co_await Seconds(0.26);
    ScaleSteadily(*prizePackage, 1.3F, 0.2F);
    co_await Seconds(0.25);

    packageConfiti->Play();
    prizePackage->SetActive(false);
    prizeFurniture->SetLocalScale(0.35F);
    prizeFurniture->SetActive(true);
    ScaleSteadily(*prizeFurniture, 1, 0.4F);
    co_await Seconds(0.7);

    ScaleSteadily(*prizeFurniture, 0.6F, 0.5F);
    TweenLocalRotation(*prizeFurniture, {0, 359, 0}, 1, Turn::Beyond360).SetEase(Ease::InOutBack);
    TweenPosition(*prizeFurniture, miniFurnitureMoveDOwnTarget->Position(), 0.5F).SetEase(Ease::Linear);
    co_await Seconds(1);

    KillTweens(*prizeFurniture);
    // Stops the endless spin before the rotation is reset; a live tween would turn the package
    // away again.
    KillTweens(*prizePackage);
    prizePackage->SetLocalRotation(kNoRotation);
    EnablePlaceHolders();
    Dim(1, 0, kDimOffSeconds);
}

// Opacity and blur share one amount, so they fade together: with a dimValue of 0.5, an amount of
// 0.5 gives an alpha of 0.25 and a blur radius of 12.
void HomeDecorationManager::Dim(float from, float to, float seconds) {
    const auto apply = [this](float amount) {
        dimPanal->color.a = dimValue * amount;
        blurMaterial->radius = kBlurRadius * amount;
    };
    // The starting value is applied at once rather than left to the tween. Killing the earlier
    // tween then keeps two fades from writing to the same panel.
    apply(from);
    KillTweens(*dimPanal);
    TweenValue(*dimPanal, from, to, seconds, apply).SetEase(Ease::Linear);
}

void HomeDecorationManager::EnablePlaceHolders() {
    Room().LoadPlaceHolders();
    choosingPosition = true;
    pickSpotHint->SetActive(true);
}

Handle<FurniturePlaceHolder> HomeDecorationManager::PlaceHolderAt(Vec2 screenPoint) const {
    const auto hit = Raycast(Camera::Main()->ScreenPointToRay(screenPoint), kRayLength, placeHolderMask);
    if (!hit) return nullptr;
    Log::Debug("{}", hit->object->name);
    // The collider sits on the shape, below the placeholder component, hence the search through
    // the parents. A hit on something without a placeholder gives null, which OnUpdate ignores.
    return hit->object->GetInParents<FurniturePlaceHolder>();
}

void HomeDecorationManager::Place(int posIndex) {
    // Cleared first, so that a further press cannot spend another package on the same piece.
    choosingPosition = false;
    pickSpotHint->SetActive(false);
    miniFurnitureHideEffect->Play();
    // The miniature has to go before the next package is filled: 0.1 seconds against 1.5. In the
    // other order RemoveMiniature would destroy the new model.
    Invoke(&HomeDecorationManager::RemoveMiniature, kMiniatureHideDelay);
    _GameData->EditAvailableFurniture(-1);
    Room().UnlockNextFurniture(posIndex);
    Invoke(&HomeDecorationManager::OfferNextPackage, kNextPackageDelay);
    PlaceFurniture();
}

void HomeDecorationManager::RemoveMiniature() {
    prizeFurniture->DestroyChildren();
    prizeFurniture->ResetLocalPose();
    // The zero scale keeps the next miniature out of sight until OpenPackage sets it to 0.35.
    prizeFurniture->SetLocalScale(0);
}

void HomeDecorationManager::OfferNextPackage() {
    if (roomCleared) return;
    // The popup opens over the idle state that ShowPackage sets next, as nothing is stored. If the
    // video succeeds, OpenAnotherPackage starts the loop again.
    if (_GameData->GetAvailableFurniture() <= 0 && willShowAnotherItemRV) ShowAnotherItemRVWindow();
    ShowPackage(false);
}

void HomeDecorationManager::PlaceFurniture() { myProgressBar->UpdateProgressBar(); }

void HomeDecorationManager::CheatSkipFurniture() {
    Room().UnlockNextFurniture(0);
    // The shown placeholders belong to the piece just unlocked, so they are loaded again for the
    // next one, unless the room has none left.
    if (choosingPosition && !Room().IsFull()) Room().LoadPlaceHolders();
    PlaceFurniture();
}

void HomeDecorationManager::ShowAnotherItemRVWindow() {
    _uiFrame->Open<GetAnotherFurniturePopup>();
    willShowAnotherItemRV = false;
}

void HomeDecorationManager::OnClickGetAnotherFurniture() {
    Brelkit::ShowRewardedVideo({this, &HomeDecorationManager::OpenAnotherPackage}, "OpenAnotherPackage");
}

void HomeDecorationManager::OpenAnotherPackage(bool success) {
    if (!success) return;
    // Stored with the video, so that a quit before it is placed leaves it for the next visit; placing it spends it.
    _GameData->EditAvailableFurniture(1);
    ShowPackage(true);
}

void HomeDecorationManager::OnClickGetPet() {
    Brelkit::ShowRewardedVideo({this, &HomeDecorationManager::GetPet}, "GetPet");
}

void HomeDecorationManager::GetPet(bool success) {
    if (!success) return;
    // The flag is stored before the pet is spawned, and the offer is hidden afterwards so that it
    // is not made again for a pet already owned.
    _GameData->SetPetFlag(true);
    PetManager::sharedInstance()->SpawnRoomPet(Room().roomPet);
    Room().ShowPetRv(false);
    PlayUiSound(UiSound::Star);
}

void HomeDecorationManager::GoBackToMainMenu() {
    _BlackoutFader->GoToScene(PreLoader::abTestsConfig->GameMeta ? SceneNames::kMenu : SceneNames::kPuzzle);
}
