/*
 * Brings up the puzzle scene's services in a fixed order at the start, with the game controller
 * and the banner last, and then passes each update on to `Tick`, which gives the input manager its
 * steps.
 */
#include "puzzle/game/puzzle_main.hpp"

#include "engine/core/log.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/camera/camera_manager.hpp"
#include "foundation/clock/tick.hpp"
#include "foundation/host/game_instance.hpp"
#include "foundation/options/settings_manager.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "publisher/brelkit.hpp"
#include "puzzle/game/game_config.hpp"
#include "puzzle/game/game_controller.hpp"

DESCRIBE(Main) { INJECTED(_settingsManager); }

void Main::OnStart() {
    engine::Log::Info("Main.Init");
    AudioManager::instance().Init();
    // That has reset the switches which the player's options drive.
    if (PreLoader::abTestsConfig->GameMeta) _settingsManager->ApplyAll();
    GameInstance::instance().Init(this);
    CameraManager::instance().Init();
    GameConfig::instance().Init();
    GameController::instance().Init();
    Brelkit::ShowBanner();
}

void Main::OnUpdate() {
    // The three phases run back to back in this order, so `FixUpdate` too is called once per
    // `OnUpdate`.
    Tick::Update();
    Tick::LateUpdate();
    Tick::FixUpdate();
}
