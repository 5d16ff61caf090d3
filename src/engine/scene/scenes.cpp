#include "engine/scene/scenes.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/frame_loop.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/object_loader.hpp"
#include "engine/scene/world.hpp"

namespace engine {

float SceneLoad::Progress() const {
    constexpr float kBuilt = 0.9F;
    if (IsDone()) return 1;
    return _state->built ? kBuilt : 0;
}

Scenes::Scenes() { Service<FrameLoop>().Add(Phase::SceneSwitch, {this, &Scenes::Step}); }

std::string Scenes::AddressOf(std::string_view name) { return fmt::format("Assets/Scenes/{}.scene.json", name); }

std::unique_ptr<Scene> Scenes::Build(const std::string& name) {
    auto scene = std::make_unique<Scene>(name);
    ObjectLoader::Load(AddressOf(name), scene->Root());
    return scene;
}

SceneLoad Scenes::LoadAsync(std::string name, LoadMode mode) {
    SceneLoad& load = _loads.emplace_back();
    load._state = std::make_shared<SceneLoad::State>(SceneLoad::State{std::move(name), mode, Service<Clock>().Frame()});
    return load;
}

Task<> Scenes::UnloadAsync(std::string name) { return _unloads.emplace_back(Unload{std::move(name)}).done.GetTask(); }

Scene& Scenes::LoadNow(const std::string& name, LoadMode mode) { return Activate(Build(name), mode); }

Scene& Scenes::Activate(std::unique_ptr<Scene> scene, LoadMode mode) {
    auto& world = Service<World>();
    if (mode == LoadMode::Single) world.RemoveAll();
    Scene& added = world.Add(std::move(scene));
    Guarded("a scene-loaded handler", [&] { onLoaded.Raise(added); });
    return added;
}

bool Scenes::Advance(SceneLoad::State& load) {
    if (load.frame == Service<Clock>().Frame()) return false;
    try {
        if (!load.built) {
            load.built = Build(load.name);
            if (priority != LoadPriority::High) return false;
        }
    } catch (const AssetError& error) {
        Log::Error("{}", error.what());
        load.done.Complete(nullptr);
        return true;
    }
    if (!load.mayActivate) return false;
    load.done.Complete(&Activate(std::move(load.built), load.mode));
    // The new scene is drawn in this very frame, so it must have set itself up.
    Service<World>().Start();
    return true;
}

void Scenes::Step() {
    auto& world = Service<World>();
    for (const Unload& unload : std::exchange(_unloads, {})) {
        if (const Handle<Scene> scene = world.FindScene(unload.name)) world.Remove(*scene);
        unload.done.Complete();
    }
    for (auto load = _loads.begin(); load != _loads.end();) {
        load = Advance(*load->_state) ? _loads.erase(load) : std::next(load);
    }
}

}  // namespace engine
