#pragma once

#include "frameworks/injection/installer.hpp"
#include "frameworks/screens/ui_settings.hpp"

// Each binds the services that live and die with its scene.

/// What the installers of the game's three scenes share.
class SceneInstaller : public Ostrel::InjectionFramework::Installer {
public:
    REFLECT(SceneInstaller, Installer)

    Ostrel::UIFramework::UISettings UISettings;

protected:
    /// Binds a screen queue and then the scene's UI frame.
    void BindScreens();
    void BindGiftManager(engine::Handle<engine::Object> giftManagerTemplate);
};

/// The puzzle scene's.
class GameInstaller : public SceneInstaller {
public:
    REFLECT(GameInstaller, SceneInstaller)

private:
    void Setup() override;
};

namespace Game {

/// The menu's.
class MainInstaller : public SceneInstaller {
public:
    REFLECT(MainInstaller, SceneInstaller)

    engine::Handle<engine::Object> GiftManagerTemplate;

private:
    void Setup() override;
};

class HomeDecoartionInstaller : public SceneInstaller {
public:
    REFLECT(HomeDecoartionInstaller, SceneInstaller)

    engine::Handle<engine::Object> GiftManagerTemplate;

private:
    void Setup() override;
};

}  // namespace Game
