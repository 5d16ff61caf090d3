#pragma once

#include "engine/core/reflect.hpp"

namespace Game {

/// Scenes that go by the name of their member here.
enum class SceneType { Initial, Loading, Main, Game, MainMenu };
ENUM_NAMES(SceneType, Initial, Loading, Main, Game, MainMenu)

}  // namespace Game
