#pragma once

#include "frameworks/injection/di_container.hpp"
#include "frameworks/injection/lifecycle.hpp"

#include <deque>

namespace Ostrel::InjectionFramework {

/// Binds services while its scene wakes, ahead of every other component; then injects them and the scene's
/// components, and calls `Init` on each that is initialisable. Its bindings last until it is destroyed.
///
/// A top-level object that carries an installer is left out of the walk, with all that is under it.
class Installer : public engine::Component {
public:
    REFLECT(Installer, engine::Component)

    /// Debugging aids: they log what this installer bound, and all that the container holds.
    void PrintRegisteredTypes() const;
    void PrintContainer() const;

protected:
    virtual void Setup() = 0;
    virtual void PostSetup() {}

    /// Registers the object, without owning it, and queues it for injection.
    void BindObject(engine::Reflected& obj, std::string_view id = {});

    /// Makes and binds a service. It is freed with the installer, after the scene's components have been told of
    /// their destruction.
    template <class T>
    engine::Handle<T> FromNew(std::string_view id = {}) {
        T& service = static_cast<T&>(*_services.emplace_back(std::make_unique<T>()));
        BindObject(service, id);
        return &service;
    }

    /// Adds a component to the installer's own object and binds it.
    template <class T>
    engine::Handle<T> FromNewComponent(std::string_view id = {}) {
        const engine::Handle<T> component = GetObject().Add<T>();
        BindObject(*component, id);
        return component;
    }

    static std::string GetColoredText(std::string_view text, std::string_view color) {
        return DiContainer::GetColoredText(text, color);
    }

private:
    int WakeOrder() const override;
    void OnWake() final;
    void OnStart() final;
    void OnDestroy() final;

    void SetupSceneObjects();
    void IterateAndSetupComponentsRecursively(engine::Object& root);
    void InjectQueue();

    engine::Handle<DiContainer> _diContainer;
    std::deque<ContainerRegistry> _injectionQueue;
    std::vector<ContainerRegistry> _registryList;
    std::vector<std::unique_ptr<engine::Reflected>> _services;
};

/// Has the scene's installer bind the listed components.
class Binding : public engine::Component {
public:
    REFLECT(Binding, engine::Component)

    std::string Id;
    /// In content, "Header:InventoryPanel" picks one component of an object that has several.
    std::vector<engine::Handle<engine::Component>> Components;
};

/// Injects its object and all under it when it wakes: for templates that are copied after their scene has woken.
class AutoInjector : public engine::Component {
public:
    REFLECT(AutoInjector, engine::Component)

private:
    int WakeOrder() const override;
    void OnWake() override;
};

}  // namespace Ostrel::InjectionFramework
