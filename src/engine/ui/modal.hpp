#pragma once

#include "engine/scene/action.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// For a screen that stands over the whole game, which knows nothing of it. While it runs, code that reads `Input`
/// sees no key and no new press. It still needs a graphic that covers the other controls.
class Modal : public Component {
public:
    REFLECT(Modal, Component)

    Action onEscape;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Escape();
};

}  // namespace engine
