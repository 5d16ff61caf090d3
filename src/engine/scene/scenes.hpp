#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/scene.hpp"

#include <deque>
#include <list>
#include <set>

namespace engine {

enum class LoadMode {
    Single,    ///< replaces every scene but the persistent one
    Additive,  ///< joins them
};

enum class LoadPriority {
    BelowNormal,  ///< a scene is built in one frame and woken in the next, so that neither is long
    High,         ///< both may fall into one frame
};

/// A scene on its way in. Copies share the load.
class SceneLoad {
public:
    /// An empty load, which only tests false.
    SceneLoad() = default;
    explicit operator bool() const { return _state != nullptr; }

    /// 0 at first, 0.9 when built and waiting for activation, 1 when done.
    float Progress() const;
    /// Activation is allowed unless this holds it back before the frame ends.
    void AllowActivation(bool allow) const { _state->mayActivate = allow; }
    bool IsDone() const { return Done().IsDone(); }
    /// Gives the scene once it has woken, or none if it is broken; the error is logged and the old scenes stay.
    Task<Handle<Scene>> Done() const { return _state->done.GetTask(); }

private:
    friend class Scenes;

    struct State {
        std::string name;
        LoadMode mode = LoadMode::Single;
        std::int64_t frame = 0;
        bool mayActivate = true;
        std::unique_ptr<Scene> built;
        TaskSource<Handle<Scene>> done;
    };

    std::shared_ptr<State> _state;
};

/// Loads and unloads scenes. A switch happens at the end of a frame, and the old scene is gone before the new wakes.
class Scenes : public Tracked {
public:
    Scenes();

    /// "Assets/Scenes/<name>.scene.json".
    static std::string AddressOf(std::string_view name);
    /// Builds a scene whole without waking it. Throws `AssetError`.
    static std::unique_ptr<Scene> Build(const std::string& name);

    /// Never completes in the frame that asks for it.
    SceneLoad LoadAsync(std::string name, LoadMode mode = LoadMode::Single);
    Task<> UnloadAsync(std::string name);
    /// For a program's first scene, outside any frame. Throws `AssetError`.
    Scene& LoadNow(const std::string& name, LoadMode mode = LoadMode::Single);
    /// Gets ready, a few milliseconds a frame, what a scene that is soon to load will need, so that its load costs
    /// less: each component that can `prepare` in the scene and in the templates it refers to makes it then. It
    /// changes nothing that the game sees, and ends when any load begins.
    void Prepare(const std::string& name);

    LoadPriority priority = LoadPriority::High;
    /// Raised when a scene has woken, before it starts.
    Event<Scene&> onLoaded;

private:
    struct Unload {
        std::string name;
        TaskSource<> done;
    };

    /// A component's fields, in one of the files that a preparation has expanded.
    struct Preparing {
        void (*prepare)(const Json& fields, bool active);
        const Json* fields;
        bool active;
    };

    void Step();
    void PrepareSome();
    void StopPreparing();
    void HandOverExpanded();
    void Expand(const std::string& address);
    void Visit(const Json& node, bool active);
    void FindTemplates(const Json& value);
    /// True when the load has ended, well or not.
    bool Advance(SceneLoad::State& load);
    Scene& Activate(std::unique_ptr<Scene> scene, LoadMode mode);

    std::list<SceneLoad> _loads;
    std::vector<Unload> _unloads;
    std::deque<std::string> _unexpanded;
    std::set<std::string, std::less<>> _expandedAddresses;
    std::list<std::pair<std::string, Json>> _expanded;
    std::deque<Preparing> _preparing;
};

}  // namespace engine
