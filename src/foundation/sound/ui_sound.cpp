/*
 * Builds the path from the enum value's name, so `UiSound::Coin` plays "Coin.wav".
 */
#include "foundation/sound/ui_sound.hpp"

#include "engine/audio/audio.hpp"
#include "foundation/sound/audio_manager.hpp"

void PlayUiSound(UiSound sound, float pitch) {
    if (!AudioManager::instance().isSoundActive) return;
    engine::PlaySound("Assets/_Game/Content/Audio/Ui/" + engine::EnumName(sound) + ".wav", {.pitch = pitch});
}
