/*
 * Keeps one running count, which readers compare with a value they saved earlier.
 */
#include "engine/scene/scene_changes.hpp"

#include "engine/core/runtime.hpp"

namespace engine {
namespace {

RunLocal<std::uint64_t> changes;

}  // namespace

std::uint64_t SceneChanges() { return *changes; }

void CountSceneChange() { ++*changes; }

}  // namespace engine
