#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

/// The loaded scenes, and the stepping of their components. Scenes come and go through `Scenes`.
class World : public Tracked {
public:
    World();

    /// Where new objects without a parent go.
    Scene& ActiveScene() const { return *_activeScene; }
    void SetActiveScene(Scene& scene) { _activeScene = &scene; }
    /// Holds the objects that are kept across scene loads.
    Scene& PersistentScene() const { return *_scenes.front(); }
    Handle<Scene> FindScene(std::string_view name) const;

    /// Visits the objects of every loaded scene, parents first. The visitor must not change the hierarchy.
    void Visit(FunctionRef<void(Object&)> visit, Include include = Include::Active) const;
    /// The first active object with that name, or with that tag.
    Handle<Object> Find(std::string_view name) const;
    Handle<Object> FindWithTag(std::string_view tag) const;
    template <class T>
    std::vector<Handle<T>> FindAll(Include include = Include::Active) const {
        std::vector<Handle<T>> matches;
        Visit([&](Object& object) { object.Collect(matches); }, include);
        return matches;
    }
    template <class T>
    Handle<T> FindFirst(Include include = Include::Active) const {
        const auto matches = FindAll<T>(include);
        return matches.empty() ? nullptr : matches.front();
    }
    int ObjectCount() const;

    /// Tells every woken component on an active object, then `onPause`.
    void Pause(bool paused);
    /// Tells them and `onQuit` that the program ends, then destroys every object through its hooks.
    void Quit();

    Event<bool> onPause;
    Event<> onQuit;

private:
    friend class Component;
    friend class Object;
    friend class Scenes;

    /// Takes a scene in, and wakes it.
    Scene& Add(std::unique_ptr<Scene> scene);
    void Remove(Scene& scene);
    /// Removes every scene but the persistent one.
    void RemoveAll();

    void Start();
    void Update();
    void LateUpdate();
    void Destruct();
    void Notify(FunctionRef<void(Component&)> hook) const;
    static void Step(std::vector<Handle<Component>>& components, void (Component::*hook)(), bool Component::* wanted);
    static void Dismantle(Object& object);

    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    std::vector<Handle<Component>> _starting;
    std::vector<Handle<Component>> _updating;
    std::vector<Handle<Component>> _lateUpdating;
    std::vector<Handle<Component>> _doomedComponents;
    std::vector<Handle<Object>> _doomedObjects;
};

}  // namespace engine
