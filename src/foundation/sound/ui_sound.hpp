#pragma once

#include "engine/core/reflect.hpp"

/// The small sounds with which the screens answer the player.
enum class UiSound { Click, PopupOpen, PopupClose, Coin, Star, Error, Whoosh };
ENUM_NAMES(UiSound, Click, PopupOpen, PopupClose, Coin, Star, Error, Whoosh)

/// Silent while the sound switch is off. It plays on across a change of scene.
void PlayUiSound(UiSound sound, float pitch = 1);
