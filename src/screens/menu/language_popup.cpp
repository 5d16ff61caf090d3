/*
 * Builds the language buttons from one table and marks the language in use. A button's text is
 * also its object's name, which is how a click finds the code to set and how the marks are found
 * again.
 */
#include "screens/menu/language_popup.hpp"

#include "engine/scene/templates.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "frameworks/injection/lifecycle.hpp"
#include "publisher/localization.hpp"

using namespace engine;

namespace Game {
namespace {

struct Language {
    std::string_view buttonText;
    std::string_view code;
};

// The texts must differ from each other, since they serve as keys. The codes must be spelled as
// the localization reports them, or no mark will show.
constexpr Language kButtonTextToLanguageCode[] = {
    {"English", "EN"},    {"Deutsch", "DE"},   {"Italiano", "IT"},   {"Español", "ES"},
    {"Français", "FR"},   {"Português", "PT"}, {"Nederlands", "NL"}, {"简体中文", "ZHSI"},
    {"繁體中文", "ZHTR"}, {"日本語", "JA"},    {"Русский", "RU"},
};

}  // namespace

DESCRIBE(Game::LanguagePopup) {
    INJECTED(_localization);
    FIELDS(_buttonsContainer, _buttonTemplate, _closeButton);
}

void LanguagePopup::OnCreated() {
    for (const Language& language : kButtonTextToLanguageCode) {
        const Handle<Object> button = Instantiate(_buttonTemplate, _buttonsContainer);
        // MarkCurrentLanguage looks the button up by this name.
        button->name = language.buttonText;
        button->GetInChildren<Label>()->text = language.buttonText;
        // The entry is captured by value; its views point to literals, which last for the whole
        // run.
        button->Get<Button>()->clicked.Add({this, [this, language] { OnLanguageChange(language.buttonText); }});
    }
}

void LanguagePopup::OnOpening() {
    // Paired with the removal in OnClosing; otherwise each reopening would add another handler.
    _closeButton->clicked.Add({this, &LanguagePopup::OnClickClose});
    MarkCurrentLanguage();
}

void LanguagePopup::OnClosing() { _closeButton->clicked.Remove({this, &LanguagePopup::OnClickClose}); }

// A text that is not in the table sets no language, but listeners are still told and the marks
// redrawn.
void LanguagePopup::OnLanguageChange(std::string_view lang) {
    for (const Language& language : kButtonTextToLanguageCode) {
        if (language.buttonText == lang) _localization->SetLanguage(language.code, true);
    }
    // The nav bar's labels are no captions, and would stay in the old language.
    _localization->OnLanguageChange.Raise();
    MarkCurrentLanguage();
}

void LanguagePopup::MarkCurrentLanguage() {
    for (const Language& language : kButtonTextToLanguageCode) {
        const Handle<Object> mark = _buttonsContainer->Find(language.buttonText)->Find("Current");
        mark->SetActive(language.code == _localization->Language());
    }
}

}  // namespace Game
