#pragma once

#include "engine/scene/object.hpp"
#include "frameworks/injection/installer.hpp"

namespace Game {

/// Binds the services that live for the whole run.
class ProjectInstaller : public Ostrel::InjectionFramework::Installer {
public:
    REFLECT(ProjectInstaller, Installer)

    engine::Handle<engine::Object> BrelkitTemplate;
    engine::Handle<engine::Object> LocalizationManagerTemplate;
    engine::Handle<engine::Object> BoosterManagerTemplate;
    engine::Handle<engine::Object> BlackoutFaderTemplate;

private:
    void Setup() override;
    void PostSetup() override;
    /// Copies the template into the scene that no load replaces.
    engine::Object& Spawn(engine::Handle<engine::Object> original);
};

/// Binds nothing: its presence in a scene brings the project installer up and injects the scene.
class LoadingInstaller : public Ostrel::InjectionFramework::Installer {
public:
    REFLECT(LoadingInstaller, Installer)

private:
    void Setup() override {}
};

}  // namespace Game
