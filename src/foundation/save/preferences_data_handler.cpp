#include "foundation/save/preferences_data_handler.hpp"

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/platform/stores.hpp"

#include <fmt/format.h>

using namespace engine;
using Ostrel::DataFramework::BaseData;

namespace {

constexpr std::string_view kStoreName = "preferences";

/// Adds the member, if the text of it reads as JSON by itself.
void Keep(std::string_view member, Json& kept) {
    Json read;
    try {
        read = Json::Parse(fmt::format("{{{}}}", member));
    } catch (const JsonError&) {
        return;
    }
    for (JsonMember& one : read.Members()) kept.Set(one.key, std::move(one.value));
}

/// The members of a broken object text that still read by themselves. The text is split at each comma that stands
/// outside strings and nested values, so that one damaged member loses only itself.
Json SalvageMembers(std::string_view text) {
    Json kept = Json::Object();
    std::size_t begin = text.find('{');
    if (begin == std::string_view::npos) return kept;
    int depth = 0;
    bool isInString = false;
    bool isEscaped = false;
    for (std::size_t at = ++begin; at < text.size(); ++at) {
        const char c = text[at];
        if (isInString) {
            if (isEscaped) {
                isEscaped = false;
            } else if (c == '\\') {
                isEscaped = true;
            } else if (c == '"') {
                isInString = false;
            }
        } else if (c == '"') {
            isInString = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        } else if (c == ',' || c == '}') {
            Keep(text.substr(begin, at - begin), kept);
            begin = at + 1;
            if (c == '}') return kept;
        }
    }
    Keep(text.substr(begin), kept);
    return kept;
}

void Fill(BaseData& record, const std::string& key, const Json& stored) {
    bool isWhole = true;
    // An unknown key is most likely a known one with a damaged byte, and its value is lost: that is worth a line.
    const ReadOptions forgiving{.unknownKeys = ReadOptions::UnknownKeys::Refuse,
                                .onProblem = [&](const std::string& problem) {
                                    isWhole = false;
                                    Log::Error("[DATA] {} json parse error\n{}", key, problem);
                                }};
    if (stored.IsObject()) {
        FromJson(stored, record, forgiving);
    } else {
        const std::string& text = stored.AsString();
        try {
            FromJson(Json::Parse(text), record, forgiving);
        } catch (const JsonError& error) {
            forgiving.onProblem(error.what());
            FromJson(SalvageMembers(text), record, forgiving);
        }
    }
    if (isWhole) Log::Info("[DATA] {} loaded from {}", key, kStoreName);
}

}  // namespace

DESCRIBE(PreferencesDataHandler) { IMPLEMENTS(IDataHandler); }

void PreferencesDataHandler::Load(BaseData& record, Callback onComplete) {
    const std::string key = GetPath(record.GetType());
    const auto& preferences = Service<Preferences>();
    const Json* stored = preferences.Find(key);
    if (stored != nullptr && stored->IsObject()) {
        // As an older writer, or a hand, may have left it. It is written as its text at the next save.
        preferences.WarnOfValue(key, "is stored as an object, not as its text, and is read as it is");
        Fill(record, key, *stored);
    } else if (const std::string text = preferences.GetString(key); !text.empty()) {
        Fill(record, key, Json(text));
    }
    onComplete();
}

void PreferencesDataHandler::Save(BaseData& record, Callback onComplete) {
    const std::string key = GetPath(record.GetType());
    Service<Preferences>().SetString(key, ToJson(record).Dump());
    Log::Info("[DATA]{} saved to {}", key, kStoreName);
    onComplete();
}
