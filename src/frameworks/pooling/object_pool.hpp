#pragma once

#include "engine/core/event.hpp"

namespace Ostrel::ObjectPooling {

/// The events that every pool raises about its instances.
template <class T>
class PoolBase : public engine::Tracked {
public:
    /// Drops the idle instances. Those that are out are not touched.
    virtual void DisposePool() = 0;

    engine::Event<T> OnInstanceCreated;
    engine::Event<T> OnInstancePopped;
    engine::Event<T> OnInstancePushed;
    engine::Event<T> OnInstanceDisposed;
    engine::Event<> OnPoolDisposed;
};

/// A stack of idle plain objects. Whoever pops one shares its ownership, so it may outlive the pool.
template <class T>
class ObjectPool : public PoolBase<std::shared_ptr<T>> {
public:
    using Pointer = std::shared_ptr<T>;

    static std::unique_ptr<ObjectPool> CreatePool() { return std::make_unique<ObjectPool>(); }

    void Allocate(int allocateCount, const auto&... constructorArgs) {
        for (int i = 0; i < allocateCount; ++i) CreateInstance(constructorArgs...);
    }

    /// The new instance is left idle in the pool.
    Pointer CreateInstance(const auto&... constructorArgs) {
        Pointer instance = _objectPool.emplace_back(std::make_shared<T>(constructorArgs...));
        this->OnInstanceCreated.Raise(instance);
        return instance;
    }

    Pointer Pop(const auto&... constructorArgs) {
        // A loop, because a handler of the creation may pop the new instance itself.
        while (_objectPool.empty()) CreateInstance(constructorArgs...);
        Pointer instance = TakeTop();
        this->OnInstancePopped.Raise(instance);
        return instance;
    }

    void Push(const Pointer& obj) {
        _objectPool.push_back(obj);
        this->OnInstancePushed.Raise(obj);
    }

    void DisposePool() override {
        while (!_objectPool.empty()) this->OnInstanceDisposed.Raise(TakeTop());
        this->OnPoolDisposed.Raise();
    }

private:
    Pointer TakeTop() {
        Pointer top = std::move(_objectPool.back());
        _objectPool.pop_back();
        return top;
    }

    std::vector<Pointer> _objectPool;
};

}  // namespace Ostrel::ObjectPooling
