#pragma once

#include "engine/core/runtime.hpp"
#include "foundation/clock/date_time.hpp"

#include <any>
#include <map>
#include <span>
#include <typeindex>

/// A plain object that a `ScriptPool` hands out and takes back.
class IScriptPool {
public:
    virtual ~IScriptPool() = default;

    /// Readies it for use; false refuses.
    virtual bool Init(std::span<const std::any> objs) = 0;
    virtual void Clear() = 0;
    /// Gives itself back to its pool.
    virtual void RecoveryScriptPool() = 0;
    /// Whether it has been idle long enough to be let go.
    virtual bool IsCanRecovery() = 0;

    bool IsIdle = false;
    DateTime idleStartTime;
    /// Seconds; 0 stands for the default.
    float recoveryTimeMargin = 0;
};

class BaseScriptPool : public IScriptPool {
public:
    bool Init(std::span<const std::any> /*objs*/) override { return true; }
    void Clear() override {}
    void RecoveryScriptPool() override {}
    bool IsCanRecovery() override;
};

/// The state of all script pools. Main thread only, so it needs no lock.
class PoolData : public engine::Tracked {
public:
    using Shared = std::shared_ptr<IScriptPool>;
    struct Pool {
        std::vector<Shared> inUse;
        std::vector<Shared> idle;
    };

    PoolData();
    static PoolData& Instance() { return engine::Service<PoolData>(); }

    /// Takes the longest idle object, or makes one. Null if the object refuses.
    Shared HandOut(std::type_index type, Shared (*create)(), std::span<const std::any> objs);
    void TakeBack(std::type_index type, const IScriptPool* object);
    /// Lets go of the objects that have been idle for too long. `Tick` does so every 100 s.
    void CheckRecoveryScript();

    std::map<std::type_index, Pool> pools;

private:
    void CheckScript();

    double _checkTimer = 0;
};

/// Reuses plain objects of one type.
template <class T>
class ScriptPool {
public:
    static std::shared_ptr<T> GetIdleObject(std::span<const std::any> objs = {}) {
        const auto createNewObject = []() -> PoolData::Shared { return std::make_shared<T>(); };
        return std::static_pointer_cast<T>(PoolData::Instance().HandOut(typeid(T), createNewObject, objs));
    }
    /// Does nothing for an object that is idle or was never handed out.
    static void RecoveryObject(const T* object) { PoolData::Instance().TakeBack(typeid(T), object); }
    static void Clear() { PoolData::Instance().pools.erase(typeid(T)); }
    static void ClearAll() { PoolData::Instance().pools.clear(); }
};
