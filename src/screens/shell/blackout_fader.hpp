#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Image;
}

/// Switches scenes behind a fade to black. One for the run, above every other canvas.
class BlackoutFader : public engine::Component {
public:
    REFLECT(BlackoutFader, engine::Component)

    /// Until the new scene is loaded it takes all input and ignores further calls. If the scene cannot be loaded it
    /// fades back over the present one.
    void GoToScene(std::string name);
    /// Without a fade.
    void ReplaceSceneVoid(std::string name);

    void Flash();
    void FlashApple();

    engine::Handle<engine::Image> image;
    /// Seconds of each half of a switch.
    float timeFade = 1;

private:
    void OnStart() override;
    engine::Routine Switch(std::string name);
    void SetSwitching(bool switching);
    void FlashIn(engine::Color peak, float seconds);

    bool _switching = false;
};
