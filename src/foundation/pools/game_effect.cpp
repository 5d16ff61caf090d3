/*
 * Starts a timer at each enabling that hands the object back to the pool.
 */
#include "foundation/pools/game_effect.hpp"

#include "foundation/clock/tick.hpp"
#include "foundation/pools/scene_object_pool.hpp"

DESCRIBE(GameEffect) { FIELDS(path, durationTime); }

void GameEffect::OnEnable() {
    const engine::Callback recycle(this, &GameEffect::RecycleCallback);
    // A countdown left from an earlier enabling would otherwise cut this one short.
    Tick::RemoveCallback(recycle);
    Tick::AddCallback(recycle, durationTime);
}

void GameEffect::RecycleCallback() {
    if (!path.empty()) SceneObjectPoolManager::instance().Recycle(path, &GetObject());
}
