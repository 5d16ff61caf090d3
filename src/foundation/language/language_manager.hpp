#pragma once

#include "engine/scene/component.hpp"
#include "foundation/singletons/singleton.hpp"
#include "foundation/tables/json_manager.hpp"

namespace engine {
class InputField;
class Label;
}  // namespace engine

struct LanguageJsonData : JsonBaseData {
    std::string CHINESESIMPLIFIED;
    std::string ENGLISH;
    std::string GERMAN;
    std::string SPANISH;
    std::string FRENCH;
    std::string PORTUGUESE;
    std::string RUSSIAN;

    RECORD(LanguageJsonData, id, CHINESESIMPLIFIED, ENGLISH, GERMAN, SPANISH, FRENCH, PORTUGUESE, RUSSIAN)
};

/// The older localisation, by the device's language and from a level-design table. The game does not load that
/// table, so labels keep their text; its captions come from the publisher's `Localization`.
class LanguageManager : public Singleton<LanguageManager> {
public:
    REFLECT(LanguageManager, Singleton<LanguageManager>)

    /// Translates the registered labels again.
    void Init();

    /// Empty when there is no such text.
    static std::string GetLanguage(const std::string& keyId);
    static std::string GetLanguage(int keyId) { return GetLanguage(std::to_string(keyId)); }
    /// Registers the label, and translates it if there is a text.
    void SetLanguage(engine::Handle<engine::Label> label, std::string keyId);
    void SetLanguage(engine::Handle<engine::Label> label, int keyId) { SetLanguage(label, std::to_string(keyId)); }
    static void SetInputFieldCharacterLimit(engine::InputField& field);

private:
    struct LanguageInfo {
        void Translate() const;

        engine::Handle<engine::Label> label;
        std::string keyId;
    };

    std::vector<LanguageInfo> _list;
};

/// Registers the label of its object with the `LanguageManager` whenever it is enabled.
class LanguageUi : public engine::Component {
public:
    REFLECT(LanguageUi, engine::Component)

    int LanguageId = 0;

private:
    void OnEnable() override;
};
