#include "foundation/save/preferences_data_handler.hpp"

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/platform/stores.hpp"

using namespace engine;
using Ostrel::DataFramework::BaseData;

namespace {

constexpr std::string_view kStoreName = "preferences";
/// Bounds the salvage of a huge text; a record has a few dozen commas.
constexpr int kMaxCuts = 200;

/// The members of a broken object text up to the last comma at which it still closes as JSON.
Json SalvageMembers(std::string_view text) {
    Json longest = Json::Object();
    std::size_t comma = text.find(',');
    for (int cuts = 0; cuts < kMaxCuts && comma != std::string_view::npos; ++cuts, comma = text.find(',', comma + 1)) {
        try {
            longest = Json::Parse(std::string(text.substr(0, comma)) + "}");
        } catch (const JsonError&) {
            continue;
        }
    }
    return longest;
}

void Fill(BaseData& record, const std::string& key, const std::string& text) {
    bool isWhole = true;
    // An unknown key is most likely a known one with a damaged byte, and its value is lost: that is worth a line.
    const ReadOptions forgiving{.unknownKeys = ReadOptions::UnknownKeys::Refuse,
                                .onProblem = [&](const std::string& problem) {
                                    isWhole = false;
                                    Log::Error("[DATA] {} json parse error\n{}", key, problem);
                                }};
    try {
        FromJson(Json::Parse(text), record, forgiving);
    } catch (const JsonError& error) {
        forgiving.onProblem(error.what());
        FromJson(SalvageMembers(text), record, forgiving);
    }
    if (isWhole) Log::Info("[DATA] {} loaded from {}", key, kStoreName);
}

}  // namespace

DESCRIBE(PreferencesDataHandler) { IMPLEMENTS(IDataHandler); }

void PreferencesDataHandler::Load(BaseData& record, Callback onComplete) {
    const std::string key = GetPath(record.GetType());
    const std::string text = Service<Preferences>().GetString(key);
    if (!text.empty()) Fill(record, key, text);
    onComplete();
}

void PreferencesDataHandler::Save(BaseData& record, Callback onComplete) {
    const std::string key = GetPath(record.GetType());
    Service<Preferences>().SetString(key, ToJson(record).Dump());
    Log::Info("[DATA]{} saved to {}", key, kStoreName);
    onComplete();
}
