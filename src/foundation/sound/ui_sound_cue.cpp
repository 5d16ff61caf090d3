/*
 * Exposes the sound as a field, so content can choose it.
 */
#include "foundation/sound/ui_sound_cue.hpp"

DESCRIBE(UiSoundCue) { FIELDS(sound); }
