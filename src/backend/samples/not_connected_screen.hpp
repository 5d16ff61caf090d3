#pragma once

#include "engine/scene/component.hpp"

/// The sample's first screen, whose button starts the backend.
class NotConnectedScreen : public engine::Component {
public:
    REFLECT(NotConnectedScreen, engine::Component)

    void Show();
    void Hide();
    void OnLoadClicked();

private:
    void OnTavrinComplete();

    engine::Handle<engine::Object> _loadingText;
    bool loading = false;
};
