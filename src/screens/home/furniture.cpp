/*
 * Prepares a piece of room furniture, places it and animates its arrival. Loading moves the shapes
 * onto the origin and shrinks the miniature, and waking then copies a shape into a placeholder for
 * each spot. The index of a placeholder is what later places the piece. A piece with variations
 * also hands itself to the colour picker whenever it is shown as unlocked.
 */
#include "screens/home/furniture.hpp"

#include "engine/core/log.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/render/model_renderer.hpp"
#include "engine/scene/templates.hpp"
#include "foundation/save/game_data_meta.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "foundation/sound/haptic_manager.hpp"
#include "puzzle/game/game_config.hpp"
#include "screens/home/customize_furniture_ui.hpp"
#include "screens/home/furniture_place_holder.hpp"
#include "screens/home/home_decoration_manager.hpp"

using namespace engine;

namespace {

constexpr float kDropHeight = 4;
constexpr float kDropSeconds = 1.5F;
constexpr float kSoundDelay = 0.5F;
constexpr float kConfettiDelay = 0.5F;
/// From corner to corner, whatever the piece's real size.
constexpr float kMiniatureDiagonal = 3.2F;
/// The paint button sits on the front edge of the piece's top, half over it, so that it reads as the piece's own.
constexpr float kButtonRise = 0.3F;

/// The box round the object's models, in its parent's space.
Bounds BoundsInParent(const Object& shape) {
    return ModelBounds(shape).Transformed(Compose(shape.LocalPosition(), shape.LocalRotation(), shape.LocalScale()));
}

void StandOnOrigin(Object& shape) {
    const Bounds bounds = BoundsInParent(shape);
    // Centres the shape in x and z and puts its lowest point at height 0. A box centred on x 1 and
    // z 2 with its bottom at 0.5 moves by (-1, -0.5, -2).
    shape.SetLocalPosition(shape.LocalPosition() - Vec3(bounds.Center().x, bounds.min.y, bounds.Center().z));
}

void FitIntoPackage(Object& shape) {
    // Scales by the ratio of diagonals, so a box with a diagonal of 6.4 is halved.
    shape.SetLocalScale(shape.LocalScale() * kMiniatureDiagonal / glm::length(BoundsInParent(shape).Size()));
    // The box is measured again, since scaling may have moved its centre.
    shape.SetLocalPosition(shape.LocalPosition() - BoundsInParent(shape).Center());
}

}  // namespace

DESCRIBE(Furniture) {
    INJECTED(_GameData);
    FIELDS(model, mintureModel, confetti, placeHolderTemplate, spots, slim);
    FIELDS(hasVariations, variationsColors, variationsModels, variationsButton);
    STATE(spawnPositions);
    OPERATIONS(OnClickOpenVarinatWindow);
}

void Furniture::OnLoaded() {
    for (const Handle<Object>& shape : model->Children()) {
        // Children without a model have no box to stand on and are left alone.
        if (shape->Get<ModelRenderer>()) StandOnOrigin(*shape);
    }
    FitIntoPackage(*mintureModel->Child(0));
    if (variationsButton) {
        // Measured after the shapes have been moved, or the button would float by the old heights.
        const Bounds box = ModelBounds(*model);
        variationsButton->SetLocalPosition({0, box.max.y + kButtonRise, box.min.z});
    }
}

void Furniture::OnWake() {
    for (const Vec4& spot : spots) {
        // Beside the piece and not under it, so that it stays where it is when the piece moves.
        const Handle<Object> place = Instantiate(placeHolderTemplate, GetObject().Parent());
        place->SetActive(false);
        place->name = fmt::format("{} spot {}", GetObject().name, spawnPositions.size());
        place->SetLocalPosition(Vec3(spot));
        // The fourth number of a spot turns the placeholder about the vertical axis, in degrees.
        place->SetLocalEuler(kUp * spot.w);
        Instantiate(model->Child(0), place);
        // The size before the push is the index this placeholder is about to get, so the number it
        // carries and its place in the list agree.
        place->Get<FurniturePlaceHolder>()->SetPosIndex(static_cast<int>(spawnPositions.size()));
        spawnPositions.push_back(place);
    }
}

void Furniture::SetFurniture(bool unlocked) {
    Log::Debug("set fur {}", unlocked);
    model->SetActive(unlocked);
    // Init also turns on the current variant, so the right shape shows as soon as the model does.
    if (unlocked && hasVariations) HomeDecorationManager::sharedInstace()->customizeFurnitureUI->Init(this);
}

void Furniture::SetFurnitureLocation(int posIndex) {
    if (posIndex < 0 || posIndex >= std::ssize(spawnPositions)) {
        Log::Error("Furniture Position is out of index");
        return;
    }
    // Takes the world position and rotation, so the piece lands exactly where the placeholder
    // stood.
    GetObject().SetPosition(spawnPositions[posIndex]->Position());
    GetObject().SetRotation(spawnPositions[posIndex]->Rotation());
}

void Furniture::ShowPlaceHolders(bool shown) {
    for (const Handle<Object>& place : spawnPositions) place->SetActive(shown);
}

void Furniture::UnlockFurnitureAnimation() {
    // Comes before SetFurniture, which reads the current variant from the record through the
    // picker.
    if (hasVariations) _GameData->ResetCustomizablesInRoom();
    SetFurniture(true);
    // The start pose of the drop: no size, 4 units up. The tweens below bring the model to full
    // size at height 0.
    model->SetLocalScale(0);
    model->SetLocalPosition(kUp * kDropHeight);

    const Ease ease = slim ? Ease::Linear : Ease::InOutBack;
    TweenScale(*model, 1, kDropSeconds).SetEase(ease);
    TweenLocalPosition(*model, Axis::Y, 0, kDropSeconds).SetEase(ease);
    // The spin overshoots even for a slim piece, as turning about the vertical axis does not lower
    // it. The turn mode asks for the whole circle; 360 degrees is otherwise the same pose as 0.
    TweenLocalRotation(*model, {0, 360, 0}, kDropSeconds, Turn::Beyond360).SetEase(Ease::InOutBack);
    Log::Debug("unlocking furniture animation");
    StartRoutine(Land());
}

// Runs beside the 1.5 s drop and not after it: the sound comes at 0.5 s, the confetti and the
// haptic at 1 s.
Routine Furniture::Land() {
    co_await Seconds(kSoundDelay);
    AudioManager::instance().PlayOneAudio(GameConfig::placeFurnitureSFX);
    co_await Seconds(kConfettiDelay);
    confetti->Play();
    HapticManager::PlayLightHaptic();
}

void Furniture::TurnOnVariant(int index) {
    // All are hidden first, so that just one shows. An index past the list throws after that, with
    // none showing.
    for (const Handle<Object>& variant : variationsModels) variant->SetActive(false);
    variationsModels.at(index)->SetActive(true);
}

void Furniture::UnlockVariation(int index) {
    // Unlike TurnOnVariant, a bad index or a piece without variations is ignored.
    if (!hasVariations || index < 0 || index >= std::ssize(variationsModels)) return;
    TurnOnVariant(index);
    _GameData->UnlockCustomizable(index);
}

void Furniture::OnClickOpenVarinatWindow() {
    HomeDecorationManager::sharedInstace()->customizeFurnitureUI->SwitchThisPanal(true);
}
