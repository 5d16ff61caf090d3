/*
 * Creates the services that outlast the scenes and binds them for injection. Plain services and
 * components are made on the spot, while those that come as templates are first copied into this
 * object's scene and then bound by the component found on the copy. Apart from the bindings, it
 * hooks the click sound to control presses.
 */
#include "screens/shell/project_installer.hpp"

#include "engine/scene/scene.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/pointer_events.hpp"
#include "foundation/options/settings_manager.hpp"
#include "foundation/save/data_inspector.hpp"
#include "foundation/save/preferences_data_handler.hpp"
#include "foundation/sound/ui_sound.hpp"
#include "frameworks/signals/signal_hub.hpp"
#include "publisher/localization.hpp"
#include "puzzle/boosters/boosters_manager.hpp"
#include "screens/lives/lives_manager.hpp"
#include "screens/shell/blackout_fader.hpp"
#include "screens/shell/level_manager.hpp"

using namespace engine;

namespace Game {

DESCRIBE(Game::ProjectInstaller) {
    FIELDS(BrelkitTemplate, LocalizationManagerTemplate, BoosterManagerTemplate, BlackoutFaderTemplate);
}

DESCRIBE(Game::LoadingInstaller) {}

void ProjectInstaller::Setup() {
    FromNew<SettingsManager>();
    FromNew<Ostrel::DataFramework::DataManager>();
    FromNew<PreferencesDataHandler>();
    FromNew<GameDataMeta>();
    // This copy is spawned but not bound, so it cannot be injected from here.
    Spawn(BrelkitTemplate);
    // The result is dereferenced at once, so the template must carry this component on the object
    // that `Get` searches. The same holds for the two other bound templates.
    BindObject(*Spawn(LocalizationManagerTemplate).Get<Zarnik::Distribution::Localization>());
    BindObject(*Spawn(BoosterManagerTemplate).Get<BoostersManager>());
    FromNewComponent<LevelManager>();
    FromNewComponent<DataInspector>();
    FromNewComponent<LivesManager>();
    FromNew<Ostrel::SignalHub::SignalHub>();
    BindObject(*Spawn(BlackoutFaderTemplate).Get<BlackoutFader>());
}

void ProjectInstaller::PostSetup() {
    // One subscription serves the controls of all scenes, so a button that also plays a click of
    // its own would sound twice.
    Service<PointerEvents>().onControlPressed.Add([](Control& /*control*/) { PlayUiSound(UiSound::Click); });
}

Object& ProjectInstaller::Spawn(Handle<Object> original) {
    return *Instantiate(original, &GetObject().GetScene().Root());
}

}  // namespace Game
