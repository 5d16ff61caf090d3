/*
 * Handles the rotate button: it shows or hides its object once at start, then on each click spins
 * the shelf's first item and marks the turning lesson done.
 */
#include "screens/hud/spin_button.hpp"

#include "foundation/boot/pre_loader.hpp"
#include "foundation/save/save_keys.hpp"
#include "puzzle/game/game_data.hpp"
#include "puzzle/input/input_manager.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "puzzle/level/scene_data.hpp"

using namespace engine;

DESCRIBE(SpinButton) { OPERATIONS(OnButtonClick); }

void SpinButton::OnStart() { GetObject().SetActive(PreLoader::abTestsConfig->RotateButton); }

void SpinButton::OnButtonClick() {
    const Handle<SceneData> level = GameplayController::instance().sceneData;
    // Child(0) below is taken untested, so an empty shelf has to stop here; a click also does
    // nothing while input is off.
    if (!level || !InputManager::instance().GetHandleInput() || level->itemRoot->ChildCount() == 0) return;
    level->itemRoot->Child(0)->Get<ItemData>()->Spin(true);
    // The hint that teaches turning points at this button.
    if (!GameData::instance().tutorial_ItemClickOn) GameData::CompleteTutorial(EDATA::tutorial_ItemClickOn);
}
