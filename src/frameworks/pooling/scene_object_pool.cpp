#include "frameworks/pooling/scene_object_pool.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/templates.hpp"
#include "engine/scene/world.hpp"

#include <algorithm>

using namespace engine;

DESCRIBE(Ostrel::ObjectPooling::PushToPoolAfterDelay) { FIELDS(DespawnAfter); }

namespace Ostrel::ObjectPooling {
namespace {

/// Which pool an object belongs to. A destroyed object drops out, so a new one at its address is not mistaken for it.
class PoolIndex {
public:
    void Add(Handle<Object> object, Handle<SceneObjectPool> pool) {
        std::erase_if(_entries, [](const Entry& entry) { return !entry.object; });
        _entries.push_back({object, pool});
    }
    void Remove(Handle<Object> object) {
        std::erase_if(_entries, [&](const Entry& entry) { return entry.object == object; });
    }
    Handle<SceneObjectPool> Find(Handle<Object> object) const {
        const auto found = std::ranges::find(_entries, object, &Entry::object);
        return object && found != _entries.end() ? found->pool : nullptr;
    }

private:
    struct Entry {
        Handle<Object> object;
        Handle<SceneObjectPool> pool;
    };

    std::vector<Entry> _entries;
};

struct Pools {
    /// A disposed pool stays here, since copies that were out may still come back to it.
    std::vector<std::unique_ptr<SceneObjectPool>> owned;
    PoolIndex byTemplates;
    PoolIndex byInstances;
    Handle<Object> container;
};

const RunLocal<Pools> pools;

Handle<Object> Container() {
    if (!pools->container) pools->container = Object::Create("[Pools]", &Service<World>().PersistentScene().Root());
    return pools->container;
}

}  // namespace

Handle<SceneObjectPool> SceneObjectPool::CreatePool(Handle<Object> original) {
    if (GetPoolOfTemplate(original)) throw std::invalid_argument(original->name + " already has a pool");
    SceneObjectPool* pool = pools->owned.emplace_back(std::make_unique<SceneObjectPool>(original, Container())).get();
    pools->byTemplates.Add(original, pool);
    pool->OnInstanceCreated.Add([pool](Handle<Object> copy) { pools->byInstances.Add(copy, pool); });
    pool->OnInstanceDisposed.Add([](Handle<Object> copy) { pools->byInstances.Remove(copy); });
    pool->OnPoolDisposed.Add([original] { pools->byTemplates.Remove(original); });
    return pool;
}

Handle<SceneObjectPool> SceneObjectPool::GetPoolOfTemplate(Handle<Object> original) {
    return pools->byTemplates.Find(original);
}

Handle<SceneObjectPool> SceneObjectPool::GetPoolOfInstance(Handle<Object> copy) {
    return pools->byInstances.Find(copy);
}

void SceneObjectPool::ReloadInstance() {
    pools->byTemplates = {};
    pools->byInstances = {};
}

SceneObjectPool::SceneObjectPool(Handle<Object> original, Handle<Object> poolContainer) : _template(original) {
    pools->container = poolContainer;
}

void SceneObjectPool::Allocate(int preAllocateCount) {
    for (int i = 0; i < preAllocateCount; ++i) CreateInstance();
}

void SceneObjectPool::CreateInstance() {
    const Handle<Object> copy = Instantiate(_template, Container(), [](Object& made) {
        made.SetPosition(Vec3(0));
        made.SetRotation(kNoRotation);
    });
    copy->SetActive(false);
    _instancePool.push_back(copy);
    OnInstanceCreated.Raise(copy);
}

Handle<Object> SceneObjectPool::Pop(Vec3 position, Quat rotation, Handle<Object> parent) {
    Handle<Object> copy;
    // A copy may have been destroyed while it was idle.
    while (!copy) {
        if (_instancePool.empty()) CreateInstance();
        copy = TakeTop();
    }
    copy->SetParent(parent ? parent : &Service<World>().ActiveScene().Root(), Keep::World);
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    copy->SetActive(true);
    OnInstancePopped.Raise(copy);
    return copy;
}

void SceneObjectPool::Push(Handle<Object> copy) {
    copy->SetParent(Container(), Keep::World);
    copy->SetActive(false);
    _instancePool.push_back(copy);
    OnInstancePushed.Raise(copy);
}

void SceneObjectPool::DisposePool() {
    while (const Handle<Object> copy = TakeTop()) {
        copy->Destroy();
        OnInstanceDisposed.Raise(copy);
    }
    OnPoolDisposed.Raise();
}

Handle<Object> SceneObjectPool::TakeTop() {
    Handle<Object> top;
    for (; !top && !_instancePool.empty(); _instancePool.pop_back()) top = _instancePool.back();
    return top;
}

void PushToPoolAfterDelay::OnEnable() {
    StopAllRoutines();
    StartRoutine(Despawn());
}

Routine PushToPoolAfterDelay::Despawn() {
    co_await Seconds(DespawnAfter);
    if (const Handle<SceneObjectPool> pool = SceneObjectPool::GetPoolOfInstance(&GetObject())) {
        pool->Push(&GetObject());
    } else {
        Log::Error("{} cannot go back to a pool, because no pool made it", Path());
    }
}

}  // namespace Ostrel::ObjectPooling
