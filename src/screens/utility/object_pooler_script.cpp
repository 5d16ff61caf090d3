/*
 * Builds all pooled copies on waking and afterwards only reuses them. Each tag owns a queue whose
 * order is the order of handing out, and spawning moves an object from the front to the back.
 */
#include "screens/utility/object_pooler_script.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/templates.hpp"

using namespace engine;

DESCRIBE(ObjectPoolerScript) { FIELDS(pools); }

void ObjectPoolerScript::OnWake() {
    *_instance = this;
    for (const Pool& pool : pools) {
        const auto [entry, isNew] = poolDictionary.try_emplace(pool.tag);
        if (!isNew) throw std::invalid_argument("Two pools have the tag " + pool.tag);
        for (int made = 0; made < pool.size; ++made) {
            // Each copy is switched off by the callback given to Instantiate.
            entry->second.push_back(
                Instantiate(pool.Template, &GetObject(), [](Object& copy) { copy.SetActive(false); }));
        }
    }
}

ObjectPoolerScript::Ring* ObjectPoolerScript::FindRing(const std::string& tag) {
    const auto found = poolDictionary.find(tag);
    if (found != poolDictionary.end()) return &found->second;
    Log::Warning("Tag Not Found ");
    return nullptr;
}

Handle<Object> ObjectPoolerScript::SpawnFromPool(const std::string& tag) {
    Ring* ring = FindRing(tag);
    // A pool of size 0 gives none too, but without a warning.
    if (ring == nullptr || ring->empty()) return nullptr;
    const Handle<Object> object = ring->front();
    ring->pop_front();
    // With copies a, b and c, the fourth spawn returns a again, even if it is still in use.
    ring->push_back(object);
    // The object is told before it becomes active, so it can reset itself unseen.
    if (const auto pooled = object->Get<IPooledObject>()) pooled->onObjectSpawn();
    object->SetActive(true);
    return object;
}

void ObjectPoolerScript::HideAllPoolObjects(const std::string& tag) {
    if (const Ring* ring = FindRing(tag)) {
        for (const Handle<Object>& object : *ring) object->SetActive(false);
    }
}
