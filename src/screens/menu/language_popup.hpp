#pragma once

#include "frameworks/screens/ui_screen.hpp"

namespace engine {
class Button;
}
namespace Zarnik::Distribution {
class Localization;
}

namespace Game {

/// A button for each language, under its own name. Choosing one leaves the popup open.
class LanguagePopup : public Ostrel::UIFramework::UIScreen<> {
public:
    REFLECT(LanguagePopup, UIScreen)

    /// Takes a button's text.
    void OnLanguageChange(std::string_view lang);
    void OnClickClose() { UI_Close(); }

private:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosing() override;
    void MarkCurrentLanguage();

    engine::Handle<Zarnik::Distribution::Localization> _localization;
    engine::Handle<engine::Object> _buttonsContainer;
    /// A button with a label, and a child "Current" that shows for the language in use.
    engine::Handle<engine::Object> _buttonTemplate;
    engine::Handle<engine::Button> _closeButton;
};

}  // namespace Game
