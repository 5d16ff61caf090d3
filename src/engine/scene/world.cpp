/*
 * Owns the loaded scenes and steps their components through four phases of the frame loop. `Start`
 * moves components from the starting queue into the two update lists, which `Step` then walks.
 * Doomed components and objects wait in lists of their own until `Destruct`, so that handles stay
 * good during a walk. The first scene in the list is the persistent one, and removal, the fallback
 * for the active scene and `Quit` all rely on that.
 */
#include "engine/scene/world.hpp"

#include "engine/core/frame_loop.hpp"
#include "engine/core/log.hpp"

#include <stdexcept>

namespace engine {
namespace {

Handle<Object> FindBy(const World& world, std::string Object::* property, std::string_view wanted) {
    Handle<Object> found;
    world.Visit([&](Object& object) {
        // `Visit` cannot be stopped early, so matches after the first are passed over.
        if (!found && object.*property == wanted) found = &object;
    });
    return found;
}

}  // namespace

World::World() {
    // Must come first, as `PersistentScene` is the front of the list. The second scene is made
    // active by hand, because `Add` replaces the active scene only when that is the persistent
    // one, and here it is still null.
    Add(std::make_unique<Scene>("Persistent"));
    SetActiveScene(Add(std::make_unique<Scene>("")));
    auto& loop = Service<FrameLoop>();
    loop.Add(Phase::Start, {this, &World::Start});
    loop.Add(Phase::Update, {this, &World::Update});
    loop.Add(Phase::LateUpdate, {this, &World::LateUpdate});
    loop.Add(Phase::Destruction, {this, &World::Destruct});
}

Handle<Scene> World::FindScene(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

void World::Visit(FunctionRef<void(Object&)> visit, Include include) const {
    for (const auto& scene : _scenes) {
        // Begins at the root's children, so the scene roots themselves are neither visited nor
        // counted.
        for (const auto& object : scene->Root().ChildList()) object->Visit(visit, include);
    }
}

Handle<Object> World::Find(std::string_view name) const { return FindBy(*this, &Object::name, name); }

Handle<Object> World::FindWithTag(std::string_view tag) const { return FindBy(*this, &Object::tag, tag); }

int World::ObjectCount() const {
    int count = 0;
    Visit([&](Object&) { ++count; }, Include::Inactive);
    return count;
}

void World::Notify(FunctionRef<void(Component&)> hook) const {
    // Walks a list gathered beforehand, so hooks may change the hierarchy, which a visitor must
    // not. A hook may also destroy a later component, hence the check of each handle.
    for (const Handle<Component>& component : FindAll<Component>()) {
        if (component && component->_awake) Guarded(component->GetType().name, [&] { hook(*component); });
    }
}

void World::Pause(bool paused) {
    Notify([paused](Component& component) { component.OnPause(paused); });
    Guarded("a pause handler", [&] { onPause.Raise(paused); });
}

void World::Quit() {
    Notify([](Component& component) { component.OnQuit(); });
    Guarded("a quit handler", [&] { onQuit.Raise(); });
    RemoveAll();
    PersistentScene().Root().DestroyChildren();
    // Destroyed objects otherwise wait for the Destruction phase, so it is run here directly.
    Destruct();
}

Scene& World::Add(std::unique_ptr<Scene> scene) {
    Scene& added = *_scenes.emplace_back(std::move(scene));
    // After `RemoveAll` the persistent scene is the active one, until the next scene to be added
    // takes over here.
    if (_activeScene == &PersistentScene()) _activeScene = &added;
    added._loaded = true;
    added.Root().SetActive(true);
    return added;
}

void World::Remove(Scene& scene) {
    if (&scene == &PersistentScene()) throw std::logic_error("The persistent scene cannot be unloaded");
    // The hooks run while the scene is still listed. They may switch the active scene, so that is
    // looked at only afterwards.
    Dismantle(scene.Root());
    const bool wasActive = _activeScene == &scene;
    std::erase_if(_scenes, [&](const auto& other) { return other.get() == &scene; });
    if (wasActive) _activeScene = _scenes.back().get();
}

void World::RemoveAll() {
    while (_scenes.size() > 1) Remove(*_scenes.back());
}

void World::Start() {
    while (!_starting.empty()) {
        // Takes the whole queue and leaves it empty. What `OnStart` queues forms a new batch,
        // which the outer loop starts in the same call.
        for (const Handle<Component>& component : std::exchange(_starting, {})) {
            // The order matters: a component that is not running is dropped without being marked
            // as started, so it can be queued again. One queued twice is marked the first time and
            // skipped the second, so it enters the update lists once.
            if (!component || !component->_running || std::exchange(component->_started, true)) continue;
            _updating.push_back(component);
            _lateUpdating.push_back(component);
            component->Call(&Component::OnStart);
        }
    }
}

void World::Update() { Step(_updating, &Component::OnUpdate, &Component::_updates); }

void World::LateUpdate() {
    // What this frame has made starts now, so that it is never drawn before it has set itself up.
    Start();
    Step(_lateUpdating, &Component::OnLateUpdate, &Component::_lateUpdates);
}

// A component whose `wanted` flag is off leaves the list for good, since `Start` skips whatever
// has started. One that is merely not running keeps its place.
void World::Step(std::vector<Handle<Component>>& components, void (Component::*hook)(), bool Component::* wanted) {
    // Only Start adds to the list and nothing is freed before the frame's end, so hooks cannot disturb the walk.
    std::erase_if(components, [&](const Handle<Component>& handle) { return !handle || !(*handle.*wanted); });
    for (const Handle<Component>& component : components) {
        // Asked at the moment of the call, as an earlier hook in this walk may have switched it
        // off.
        if (component->_running) component->Call(hook);
    }
}

void World::Dismantle(Object& object) {
    object.SetActive(false);
    for (const Handle<Component>& component : object.GetAllInChildren<Component>()) {
        // An earlier hook may have carried it to safety.
        if (component->GetObject().IsUnder(object)) component->Dismantle();
    }
}

void World::Destruct() {
    // Hooks may doom more while this runs, so it repeats until both lists stay empty.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        for (const Handle<Component>& component : std::exchange(_doomedComponents, {})) {
            if (!component) continue;
            component->Dismantle();
            // A plain pointer for the comparison, as the handle empties once the component is
            // freed.
            const Component* doomed = component.Get();
            std::erase_if(component->GetObject()._components, [&](const auto& other) { return other.get() == doomed; });
        }
        for (const Handle<Object>& object : std::exchange(_doomedObjects, {})) {
            // If a parent and its child are both doomed, freeing the parent empties the child's
            // handle.
            if (!object) continue;
            Dismantle(*object);
            // `Detach` hands over ownership, and dropping the result frees the object with all
            // under it.
            object->Detach();
        }
    }
}

}  // namespace engine
