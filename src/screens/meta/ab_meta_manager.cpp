/*
 * Starts the meta flow: the trigger reads the flag as it wakes and releases the flow's objects,
 * while the manager initializes the UI frame and opens the level-complete screen on request.
 */
#include "screens/meta/ab_meta_manager.hpp"

#include "engine/scene/object.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "frameworks/screens/ui_frame.hpp"
#include "screens/meta/level_pass.hpp"

DESCRIBE(ABMetaManager) {
    INJECTED(_uiFrame);
    OPERATIONS(OpenLeaderBoardWindow);
}

void ABMetaManager::OnStart() { _uiFrame->Initialize(); }

void ABMetaManager::OpenLeaderBoardWindow() { _uiFrame->Open<LevelPass>(); }

DESCRIBE(ABMetaTrigger) {
    FIELDS(metaObjectsContainer);
    STATE(metaAb);
}

void ABMetaTrigger::OnWake() {
    metaAb = PreLoader::abTestsConfig->GameMeta;
    if (!metaAb) return;
    // Moved to the top level before it is activated, so it does not wake under its former parent.
    metaObjectsContainer->SetParent(nullptr);
    metaObjectsContainer->SetActive(true);
}
