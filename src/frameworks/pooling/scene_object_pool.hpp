#pragma once

#include "engine/scene/object.hpp"
#include "frameworks/pooling/object_pool.hpp"

namespace Ostrel::ObjectPooling {

/// Inactive copies of one template, parked under a container that survives scene loads. The run owns the pools.
class SceneObjectPool : public PoolBase<engine::Handle<engine::Object>> {
public:
    /// Throws `std::invalid_argument` if the template has a pool already.
    static engine::Handle<SceneObjectPool> CreatePool(engine::Handle<engine::Object> original);
    static engine::Handle<SceneObjectPool> GetPoolOfTemplate(engine::Handle<engine::Object> original);
    static engine::Handle<SceneObjectPool> GetPoolOfInstance(engine::Handle<engine::Object> copy);
    /// Forgets which pool each template and copy belongs to. Every run starts that way anyway.
    static void ReloadInstance();

    SceneObjectPool(engine::Handle<engine::Object> original, engine::Handle<engine::Object> poolContainer);

    void Allocate(int preAllocateCount);
    void CreateInstance();
    /// An active copy at that place in the world. Without a parent it goes to the top of the active scene.
    engine::Handle<engine::Object> Pop(engine::Vec3 position, engine::Quat rotation,
                                       engine::Handle<engine::Object> parent);
    void Push(engine::Handle<engine::Object> copy);
    engine::Handle<engine::Object> GetTemplate() const { return _template; }
    void DisposePool() override;

private:
    engine::Handle<engine::Object> TakeTop();

    std::vector<engine::Handle<engine::Object>> _instancePool;
    engine::Handle<engine::Object> _template;
};

/// Gives its object back to its pool some game time after it is enabled.
class PushToPoolAfterDelay : public engine::Component {
public:
    REFLECT(PushToPoolAfterDelay, engine::Component)

    float DespawnAfter = 1;

private:
    void OnEnable() override;
    engine::Routine Despawn();
};

}  // namespace Ostrel::ObjectPooling
