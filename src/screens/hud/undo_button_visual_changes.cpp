/*
 * Shows one of the undo button's two looks and hides the other, as the level stands when it is
 * called.
 */
#include "screens/hud/undo_button_visual_changes.hpp"

#include "engine/scene/object.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "puzzle/level/scene_data.hpp"

using namespace engine;

DESCRIBE(UndoButtonVisualChanges) { FIELDS(CrossVisuals, UndoVisuals); }

void UndoButtonVisualChanges::UpdateVisuals() {
    const Handle<SceneData> level = GameplayController::instance().sceneData;
    // Without a level this is false, so the undo look shows.
    const bool isAboveRoof = level && level->IsAboveRoof();
    CrossVisuals->SetActive(isAboveRoof);
    UndoVisuals->SetActive(!isAboveRoof);
}
