#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

#include <array>
#include <map>

namespace Zarnik::Distribution {

/// The texts of Assets/Texts in the player's language, and the source of every label's caption. It is made once a
/// run and outlives every scene. Until the player chooses, the language is the device's.
class Localization : public engine::Component {
public:
    REFLECT(Localization, engine::Component)

    /// The first is what the others fall back to.
    static constexpr std::array<std::string_view, 11> kLanguages{"EN", "DE",   "IT",   "ES", "FR", "PT",
                                                                 "NL", "ZHSI", "ZHTR", "JA", "RU"};
    static constexpr std::string_view kFolder = "Assets/Texts";

    static engine::Handle<Localization> Instance() { return *_instance; }

    const std::string& Language() const { return _language; }
    /// Keeps the choice for later runs. A code that is not one of `kLanguages` gives English.
    void SetLanguage(std::string_view code, bool refresh);
    /// A text that the language lacks comes in English, and a key that English lacks stands for itself.
    std::string GetTranslation(std::string_view key, bool logError = true) const;

    /// For the game to raise: `SetLanguage` does not.
    engine::Event<> OnLanguageChange;

private:
    void OnWake() override;
    void ReadTable(const std::string& address);
    void Use(std::string_view code);

    static inline engine::RunLocal<engine::Handle<Localization>> _instance;

    std::string _language;
    /// For each key, an object of texts by language.
    std::map<std::string, engine::Json, std::less<>> _texts;
};

}  // namespace Zarnik::Distribution
