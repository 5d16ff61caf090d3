#pragma once

#include "engine/scene/component.hpp"
#include "foundation/sound/ui_sound.hpp"

/// Lets content answer with a sound: it plays whenever its object is activated.
class UiSoundCue : public engine::Component {
public:
    REFLECT(UiSoundCue, engine::Component)

    UiSound sound = UiSound::PopupOpen;

private:
    void OnEnable() override { PlayUiSound(sound); }
};
