/*
 * Reuses scene objects by key. The manager maps each pool key to a list cache, which holds a
 * template and its own key into the one ObjectCache where the parked objects of all pools lie.
 * Spawn takes a parked object from there or copies the template; Recycle hides the object and
 * parks it.
 */
#include "foundation/pools/scene_object_pool.hpp"

#include "engine/scene/templates.hpp"
#include "foundation/host/game_instance.hpp"
#include "foundation/pools/object_cache.hpp"

using namespace engine;

namespace {

using Cache = ObjectCache<SceneObjectCacheInfo>;

/// Keeps apart the keys of templates that share a name.
const RunLocal<int> kAutoId;

}  // namespace

DESCRIBE(SceneObjectPoolManager) {}

void SceneObjectCacheInfo::Destroy() {
    // The object may have been destroyed elsewhere while it was parked.
    if (sceneObject) sceneObject->Destroy();
    sceneObject = nullptr;
}

// The counter makes the key unique: two templates named "Box" may get "Box7" and "Box8", and their
// parked objects never mix.
SceneObjectListCache::SceneObjectListCache(Handle<Object> original)
    : _key(original->name + std::to_string(++*kAutoId)), _template(original) {}

Handle<Object> SceneObjectListCache::Spawn() const {
    // Get removes what it returns, so entries whose object is gone are discarded here until a live
    // one turns up or none is left.
    while (const auto parked = Cache::Instance().Get(_key)) {
        if (parked->sceneObject) return parked->sceneObject;
    }
    return Instantiate(_template, nullptr, [&](Object& copy) {
        copy.SetPosition(_template->Position());
        copy.SetRotation(_template->Rotation());
    });
}

void SceneObjectListCache::Recycle(Handle<Object> go) const {
    if (!go) return;
    go->SetParent(GameInstance::instance().HideRootContainer(), Keep::World);
    go->SetActive(false);
    Cache::Instance().Recycle({_key, go});
}

SceneObjectListCache* SceneObjectPoolManager::GetSceneObjectListCache(const std::string& key, Handle<Object> go) {
    const auto found = _sceneObjectListCache.find(key);
    // An entry whose template has been destroyed counts as missing.
    if (found != _sceneObjectListCache.end() && found->second.GetTemplate()) return &found->second;
    if (!go) {
        _sceneObjectListCache.erase(key);
        return nullptr;
    }
    // An existing entry is kept, and with it its internal key, so objects parked before the
    // template was lost can still be spawned. Only the template is replaced.
    SceneObjectListCache& cache = _sceneObjectListCache.try_emplace(key, go).first->second;
    cache.SetTemplate(go);
    return &cache;
}

Handle<Object> SceneObjectPoolManager::Spawn(const std::string& key, Handle<Object> go) {
    const SceneObjectListCache* cache = GetSceneObjectListCache(key, go);
    return cache != nullptr ? cache->Spawn() : nullptr;
}

void SceneObjectPoolManager::Recycle(const std::string& key, Handle<Object> go) {
    // Under a key without a live template, the recycled object itself becomes the template.
    if (const SceneObjectListCache* cache = GetSceneObjectListCache(key, go)) cache->Recycle(go);
}

void SceneObjectPoolManager::SetMaxSize(unsigned size) { Cache::Instance().maxSize = size; }

void SceneObjectPoolManager::SetDestroyDelay(unsigned seconds) {
    Cache::Instance().destroyDelay = static_cast<float>(seconds);
}
