/*
 * Gathers the texts of all languages into one map, settles on a language and answers caption
 * lookups from the two. On waking, the tables come first, then the stored or device language, and
 * last the registration as the source of captions, so that a lookup finds both ready. A later
 * change of language needs no table read again.
 */
#include "publisher/localization.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/stores.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/text/captions.hpp"
#include "engine/ui/text/fonts.hpp"

#include <algorithm>
#include <cctype>

using namespace engine;

DESCRIBE(Zarnik::Distribution::Localization) { STATE(_language); }

namespace Zarnik::Distribution {
namespace {

constexpr std::string_view kLanguageKey = "Zarnik.Localization.Language";

// Gives "DE" for "de". A code outside `kLanguages` passes through in capitals, and `Use` replaces
// it.
std::string DeviceLanguage() {
    std::string code = Service<Device>().language;
    if (code == "zh-Hans") return "ZHSI";
    if (code == "zh-Hant") return "ZHTR";
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return code;
}

}  // namespace

void Localization::OnWake() {
    *_instance = this;
    GetObject().KeepAcrossScenes();
    for (const std::string& address : Service<AssetFolder>().List(kFolder, ".json")) {
        Guarded(address, [&] { ReadTable(address); });
    }
    // This is `Use` and not `SetLanguage`, so that the device's language is not saved as if the
    // player had chosen it.
    Use(Service<Preferences>().GetString(kLanguageKey, DeviceLanguage()));
    Service<Captions>().SetSource({this, [this](std::string_view key) { return GetTranslation(key); }});
}

void Localization::ReadTable(const std::string& address) {
    Json table = Service<AssetFolder>().ReadJson(address);
    // A key that stands in two tables keeps the whole object of the later one; their languages are
    // not merged.
    for (auto& [key, texts] : table.Members()) _texts[key] = std::move(texts);
}

void Localization::Use(std::string_view code) {
    _language = std::ranges::count(kLanguages, code) > 0 ? code : kLanguages.front();
    Service<Fonts>().SetLanguage(_language);
}

void Localization::SetLanguage(std::string_view code, bool refresh) {
    Use(code);
    Service<Preferences>().SetString(kLanguageKey, _language);
    if (refresh) Service<Captions>().Refresh();
}

std::string Localization::GetTranslation(std::string_view key, bool logError) const {
    if (const auto entry = _texts.find(key); entry != _texts.end()) {
        for (const std::string_view language : {std::string_view(_language), kLanguages.front()}) {
            const Json* text = entry->second.Find(language);
            if (text != nullptr && text->IsString()) return text->AsString();
        }
    }
    if (logError) Log::Error("There is no text for the key \"{}\"", key);
    return std::string(key);
}

}  // namespace Zarnik::Distribution
