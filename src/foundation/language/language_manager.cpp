/*
 * Fills labels from a table that has one row for each text and one column for each language. An
 * enabled LanguageUi registers its label and text id with the manager, which translates it at once
 * and keeps the pair, so that Init can translate all the surviving labels again.
 */
#include "foundation/language/language_manager.hpp"

#include "engine/platform/device.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/controls/input_field.hpp"
#include "engine/ui/label.hpp"

using namespace engine;

namespace {

constexpr int kChineseCharacterLimit = 5;
constexpr int kCharacterLimit = 10;

// The codes must match whole. English has no entry because GetLanguage falls back on it, so a
// device set to "zh-Hant" gets the English text.
constexpr std::pair<std::string_view, std::string LanguageJsonData::*> kColumns[] = {
    {"zh-Hans", &LanguageJsonData::CHINESESIMPLIFIED},
    {"de", &LanguageJsonData::GERMAN},
    {"es", &LanguageJsonData::SPANISH},
    {"fr", &LanguageJsonData::FRENCH},
    {"pt", &LanguageJsonData::PORTUGUESE},
    {"ru", &LanguageJsonData::RUSSIAN},
};

}  // namespace

DESCRIBE(LanguageManager) {}

void LanguageManager::Init() {
    // Labels that are gone must be dropped first, since Translate uses the handle without testing
    // it.
    std::erase_if(_list, [](const LanguageInfo& entry) { return !entry.label; });
    for (const LanguageInfo& entry : _list) entry.Translate();
}

std::string LanguageManager::GetLanguage(const std::string& keyId) {
    const auto* row = JsonManager::instance().GetJson<LanguageJsonData>(keyId);
    if (row == nullptr) return {};
    for (const auto& [language, column] : kColumns) {
        if (language == Service<Device>().language) return row->*column;
    }
    return row->ENGLISH;
}

void LanguageManager::SetLanguage(Handle<Label> label, std::string keyId) {
    _list.push_back({label, std::move(keyId)});
    _list.back().Translate();
}

void LanguageManager::LanguageInfo::Translate() const {
    // An empty text means a missing row or an unfilled column, and the label then keeps what it
    // shows.
    if (std::string text = GetLanguage(keyId); !text.empty()) label->text = std::move(text);
}

void LanguageManager::SetInputFieldCharacterLimit(InputField& field) {
    // Here the prefix is enough, so "zh-Hant" gets the limit of 5 as well.
    field.characterLimit = Service<Device>().language.starts_with("zh") ? kChineseCharacterLimit : kCharacterLimit;
}

DESCRIBE(LanguageUi) { FIELDS(LanguageId); }

void LanguageUi::OnEnable() {
    if (const Handle<Label> label = GetObject().Get<Label>())
        LanguageManager::instance().SetLanguage(label, LanguageId);
}
