#pragma once

#include <cstdint>

namespace engine {

/// Counts the changes to what the scenes show through their objects: a pose or a rectangle that takes another value,
/// an object that is activated, deactivated, moved under another or among its siblings, a component that starts or
/// stops running. What is drawn from them can tell by it that none of that changed since it last looked. A
/// component's own fields are not counted: what reads them must compare them itself.
std::uint64_t SceneChanges();
void CountSceneChange();

}  // namespace engine
