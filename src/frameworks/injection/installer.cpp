#include "frameworks/injection/installer.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "frameworks/injection/project_context.hpp"

using namespace engine;

DESCRIBE(Ostrel::InjectionFramework::Installer) { OPERATIONS(PrintRegisteredTypes, PrintContainer); }

DESCRIBE(Ostrel::InjectionFramework::Binding) { FIELDS(Id, Components); }

DESCRIBE(Ostrel::InjectionFramework::AutoInjector) {}

namespace Ostrel::InjectionFramework {
namespace {

constexpr int kInstallerWakeOrder = -1000;
constexpr int kAutoInjectorWakeOrder = kInstallerWakeOrder + 1;

}  // namespace

int Installer::WakeOrder() const { return kInstallerWakeOrder; }

void Installer::OnWake() {
    const std::string& name = GetType().name;
    GetObject().name = "#" + name + "#";
    ProjectContext::Instance().TryInit();
    _diContainer = &ProjectContext::Instance().GetDiContainer();

    Setup();
    SetupSceneObjects();
    Log::Info("[InjectionFramework] {} setup complete in {}", GetColoredText(name, "yellow"),
              GetColoredText(GetObject().GetScene().Name(), "aqua"));
    InjectQueue();
    Log::Info("[InjectionFramework] {} injections complete", GetColoredText(name, "lime"));
    PostSetup();
}

void Installer::OnStart() { GetObject().SetAsFirstSibling(); }

void Installer::OnDestroy() {
    for (const ContainerRegistry& registry : std::exchange(_registryList, {})) {
        if (_diContainer) _diContainer->UnregisterInstance(registry);
        if (const auto disposable = registry.Object.As<IDisposable>()) {
            Guarded(registry.Type->name, [&] { disposable->Dispose(); });
        }
    }
    Log::Info("[InjectionFramework] {} disposed", GetColoredText(GetType().name, "teal"));
}

void Installer::BindObject(Reflected& obj, std::string_view id) {
    const ContainerRegistry registry(obj, id);
    _diContainer->RegisterInstance(registry);
    _registryList.push_back(registry);
    _injectionQueue.push_back(registry);
}

void Installer::SetupSceneObjects() {
    const Scene& scene = GetObject().GetScene();
    if (&scene == &Service<World>().PersistentScene()) return;
    for (const Handle<Object>& root : scene.Objects()) {
        if (!root->Get<Installer>()) IterateAndSetupComponentsRecursively(*root);
    }
}

void Installer::IterateAndSetupComponentsRecursively(Object& root) {
    root.Visit([this](const Object& object) {
        for (const Handle<Binding>& binding : object.GetAll<Binding>()) {
            for (const Handle<Component>& component : binding->Components) BindObject(*component, binding->Id);
        }
        for (const auto& component : object.ComponentList()) _injectionQueue.emplace_back(*component);
    });
}

void Installer::InjectQueue() {
    const std::deque<ContainerRegistry> queue = std::exchange(_injectionQueue, {});
    for (const ContainerRegistry& registry : queue) _diContainer->Inject(*registry.Object);
    for (const ContainerRegistry& registry : queue) {
        if (const auto initializable = registry.Object.As<IInitializable>()) initializable->Init();
    }
}

void Installer::PrintRegisteredTypes() const {
    std::string text;
    for (const ContainerRegistry& registry : _registryList) text += registry.Type->fullName + "\n";
    Log::Info("{}", text);
}

void Installer::PrintContainer() const {
    std::string text;
    for (const Reflected* object : ProjectContext::Instance().GetDiContainer().GetAllInstances()) {
        text += object->GetType().fullName + "\n";
    }
    Log::Info("{}", text);
}

int AutoInjector::WakeOrder() const { return kAutoInjectorWakeOrder; }

void AutoInjector::OnWake() { ProjectContext::Instance().GetDiContainer().InjectAllBehavioursOn(GetObject()); }

}  // namespace Ostrel::InjectionFramework
