#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Button;
class Label;
}  // namespace engine

/// A question with two answers. Either one closes it.
class GenericPopup : public engine::Component {
public:
    REFLECT(GenericPopup, engine::Component)

    struct GenericPopupConfig {
        std::string title;
        std::string message;
        engine::Callback cancelCallback;
        engine::Callback confirmCallback;
    };

    void Show(GenericPopupConfig config);
    void Hide();

    engine::Handle<engine::Label> title;
    engine::Handle<engine::Label> message;
    engine::Handle<engine::Button> cancelButton;
    engine::Handle<engine::Button> confirmButton;

private:
    void OnStart() override;
    void Answer(const engine::Callback& callback);

    GenericPopupConfig _config;
};
