#pragma once

#include "engine/scene/object.hpp"
#include "foundation/singletons/singleton.hpp"

#include <map>

/// A parked scene object, as an entry of the `ObjectCache`.
struct SceneObjectCacheInfo {
    static constexpr bool isStrong = false;
    void Destroy();

    std::string key;
    engine::Handle<engine::Object> sceneObject;
};

/// The objects parked under one pool key, and the template that is copied when none is.
class SceneObjectListCache {
public:
    explicit SceneObjectListCache(engine::Handle<engine::Object> original);

    engine::Handle<engine::Object> GetTemplate() const { return _template; }
    void SetTemplate(engine::Handle<engine::Object> original) { _template = original; }

    /// A parked object comes back as it is, inactive and hidden: the caller places and activates it.
    engine::Handle<engine::Object> Spawn() const;
    void Recycle(engine::Handle<engine::Object> go) const;

private:
    std::string _key;
    engine::Handle<engine::Object> _template;
};

/// Parks scene objects under the scene host's hidden container. All keys share one size limit and one age limit.
class SceneObjectPoolManager : public Singleton<SceneObjectPoolManager> {
public:
    REFLECT(SceneObjectPoolManager, Singleton<SceneObjectPoolManager>)

    /// `go` becomes the template of a key that has none. Null when there is neither.
    SceneObjectListCache* GetSceneObjectListCache(const std::string& key, engine::Handle<engine::Object> go);

    engine::Handle<engine::Object> Spawn(const std::string& key, engine::Handle<engine::Object> go);
    template <class T>
    engine::Handle<T> Spawn(const std::string& key, engine::Handle<engine::Object> go) {
        const auto spawned = Spawn(key, go);
        return spawned ? spawned->Get<T>() : nullptr;
    }
    void Recycle(const std::string& key, engine::Handle<engine::Object> go);

    void SetMaxSize(unsigned size);
    void SetDestroyDelay(unsigned seconds);

private:
    std::map<std::string, SceneObjectListCache> _sceneObjectListCache;
};
