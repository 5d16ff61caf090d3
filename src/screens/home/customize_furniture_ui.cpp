/*
 * Shows one button per colour variant of a piece of furniture and applies the player's pick. The
 * save record holds which variants are unlocked and which is current, and the buttons and the
 * piece are redrawn from it. Picking an unlocked variant applies it at once, while a locked one
 * goes through a rewarded video first.
 */
#include "screens/home/customize_furniture_ui.hpp"

#include "engine/motion/particle_system.hpp"
#include "engine/ui/image.hpp"
#include "foundation/save/game_data_meta.hpp"
#include "foundation/sound/ui_sound.hpp"
#include "publisher/brelkit.hpp"
#include "screens/home/furniture.hpp"
#include "screens/home/home_decoration_manager.hpp"

using namespace engine;

DESCRIBE(CustomizeMenuButton) { FIELDS(selectedIcon, adIcon, index, myImage); }

DESCRIBE(CustomizeFurnitureUI) {
    INJECTED(_GameData);
    FIELDS(buttons, parent);
    STATE(customizableFurniture, tempIndex);
    OPERATIONS(SwitchThisPanal, OnClickButton);
}

void CustomizeFurnitureUI::Init(Handle<Furniture> fur) {
    customizableFurniture = fur;
    // The button's own `index` picks the colour, not its place in the list. An index without a
    // colour throws.
    for (const auto& button : buttons) button->myImage->color = fur->variationsColors.at(button->index);
    ShowChoice();
}

void CustomizeFurnitureUI::ShowChoice() {
    for (const auto& button : buttons) {
        button->adIcon->SetActive(!_GameData->unlockedCustomizanlesInRoom.at(button->index));
        button->selectedIcon->SetActive(button->index == _GameData->currentCustomizable);
    }
    customizableFurniture->TurnOnVariant(_GameData->currentCustomizable);
}

void CustomizeFurnitureUI::SwitchThisPanal(bool flag) {
    // Only opening is refused; closing works at any time.
    if (flag && HomeDecorationManager::sharedInstace()->choosingPosition) return;
    parent->SetActive(flag);
}

void CustomizeFurnitureUI::OnClickButton(int index) {
    // A press on the current variant leaves the panel open and plays nothing.
    if (index == _GameData->currentCustomizable) return;
    if (_GameData->unlockedCustomizanlesInRoom.at(index)) {
        Choose(index);
        return;
    }
    // The video's callback brings back only success or failure, so the index has to wait here.
    tempIndex = index;
    OnClickTryToUnlockVariant();
}

void CustomizeFurnitureUI::OnClickTryToUnlockVariant() {
    Brelkit::ShowRewardedVideo({this, &CustomizeFurnitureUI::UnlockFurnitureVariant}, "UnlockFurnitureVariant");
}

void CustomizeFurnitureUI::UnlockFurnitureVariant(bool success) {
    if (!success) return;
    // Unlocking does not save the record; choosing does.
    _GameData->UnlockCustomizable(tempIndex);
    Choose(tempIndex);
}

void CustomizeFurnitureUI::Choose(int index) {
    // The record changes first, because ShowChoice reads the current variant from it.
    _GameData->ChangeCurrentCustomizable(index);
    ShowChoice();
    SwitchThisPanal(false);
    customizableFurniture->confetti->Play();
    PlayUiSound(UiSound::Star);
}
