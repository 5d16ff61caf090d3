#pragma once

#include "frameworks/injection/di_container.hpp"

namespace Ostrel::InjectionFramework {

/// Holds the run's one container, and brings up the project installer when the first installer wakes.
class ProjectContext {
public:
    /// The template in Assets/Resources that holds the project installer.
    static constexpr std::string_view ProjectInstallerFilename = "ProjectInstaller";

    static ProjectContext& Instance();
    /// Replaces the context and its container. Every run starts with a fresh one anyway.
    static void ReloadInstance();

    /// Only the first call does anything.
    void TryInit();
    DiContainer& GetDiContainer() { return _diContainer; }

private:
    DiContainer _diContainer;
    bool _isInitialized = false;
};

}  // namespace Ostrel::InjectionFramework
