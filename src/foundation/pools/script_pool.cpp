/*
 * Pools script objects by type, each pool with an idle and an in-use list. HandOut moves an object
 * from idle to in use, creating one if needed, and TakeBack clears it and moves it back with a
 * time stamp. A periodic sweep drops idle objects that have passed their margin.
 */
#include "foundation/pools/script_pool.hpp"

#include "engine/core/clock.hpp"
#include "foundation/clock/tick.hpp"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kDefaultMarginSeconds = 200;
constexpr double kSweepSeconds = 100;

}  // namespace

bool BaseScriptPool::IsCanRecovery() {
    if (!IsIdle) return false;
    // A margin of 0 stands for the default, which is written into the object at its first check.
    if (recoveryTimeMargin == 0) recoveryTimeMargin = kDefaultMarginSeconds;
    return DateTime::Now().SecondsSince(idleStartTime) > recoveryTimeMargin;
}

PoolData::PoolData() { Tick::AddUpdate({this, &PoolData::CheckScript}); }

PoolData::Shared PoolData::HandOut(std::type_index type, Shared (*create)(), std::span<const std::any> objs) {
    std::vector<Shared>& idle = pools[type].idle;
    Shared object = idle.empty() ? create() : idle.front();
    std::erase(idle, object);
    // By now the object is in neither list, so the pool does not keep one whose Init fails.
    if (!object->Init(objs)) return nullptr;
    object->IsIdle = false;
    pools[type].inUse.push_back(object);
    return object;
}

void PoolData::TakeBack(std::type_index type, const IScriptPool* object) {
    std::vector<Shared>& inUse = pools[type].inUse;
    const auto found = std::ranges::find(inUse, object, [](const Shared& used) { return used.get(); });
    // An object that is not in use under this type is ignored, so a second return changes nothing.
    if (found == inUse.end()) return;
    // This copy keeps the object alive between leaving one list and joining the other.
    const Shared returned = *found;
    inUse.erase(found);
    returned->Clear();
    returned->IsIdle = true;
    returned->idleStartTime = DateTime::Now();
    pools[type].idle.push_back(returned);
}

void PoolData::CheckScript() {
    const double now = Service<Clock>().Time();
    if (now - _checkTimer <= kSweepSeconds) return;
    _checkTimer = now;
    CheckRecoveryScript();
}

void PoolData::CheckRecoveryScript() {
    for (auto& [type, pool] : pools) {
        std::erase_if(pool.idle, [](const Shared& object) { return object->IsCanRecovery(); });
    }
}
