/*
 * Keeps a JSON document of remote records and fills typed records from it by type name. The
 * document comes from a file or from an answer fetched before the start. Problems found in the
 * records become warnings and do not stop the reading.
 */
#include "publisher/local/remote_config.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/files.hpp"
#include "publisher/offloading/api_offloading_manager.hpp"

#include <algorithm>

using namespace engine;

namespace Brelkit::Local {
namespace {

constexpr const char* kOffloadedCall = "fenwarp-api-initial";

}  // namespace

void RemoteConfig::Load(const std::string& path, Damage damage) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text) throw std::runtime_error(fmt::format("The configuration file {} does not exist", path));
    // Set before parsing, so the address names the file even when its content is damaged.
    _url = "file:" + path;
    try {
        Use(Json::Parse(*text).Members());
    } catch (const JsonError& error) {
        if (damage == Damage::Refuse)
            throw std::runtime_error(
                fmt::format("The configuration file {} is no JSON object: {}", path, error.what()));
        // Damaged flags must not keep the player out: the game runs as if none had been fetched.
        Use(Json::Object());
        Log::Error("The configuration file {} is no JSON object, and the game runs on its defaults: {}", path,
                   error.what());
    }
}

void RemoteConfig::TakeOffloadedAnswer() {
    auto& offloading = Internal::ApiOffloading::ApiOffloadingManager::Instance();
    std::optional<std::string> answer;
    if (!offloading.TryGetResultInJsonString(kOffloadedCall, answer)) return;
    try {
        // Parsing comes first, so an answer that cannot be parsed leaves the earlier document and
        // address in force.
        Use(Json::Parse(*answer).Members());
    } catch (const JsonError& error) {
        Log::Error("The configuration fetched before the start is no JSON object, and the game keeps its own: {}",
                   error.what());
        return;
    }
    // Reached only once the answer is in use; without a final address the former one stays.
    if (const std::optional<std::string> url = offloading.GetFinalUrl(kOffloadedCall)) _url = *url;
}

bool RemoteConfig::Read(Instance record) {
    const std::string& name = record.type->name;
    const Json* fields = _document.Find(name);
    if (fields == nullptr) return false;
    if (!fields->IsObject()) {
        Warn(name, "is not an object");
        return false;
    }
    // Trouble with single fields only warns: the record still counts as found, and the caller gets
    // true.
    ReadFields(*fields, record,
               {.unknownKeys = ReadOptions::UnknownKeys::Refuse,
                .onProblem = [&](const std::string& problem) { Warn(name, problem); }});
    return true;
}

void RemoteConfig::WarnOfOthers(std::span<const TypeInfo::Getter> known) {
    for (const JsonMember& record : _document.Members()) {
        // Keys are compared with the types' exact names, so a misspelt record is reported here
        // instead of being silently ignored.
        const auto isIts = [&](TypeInfo::Getter type) { return type().name == record.key; };
        if (std::ranges::none_of(known, isIts)) Warn(record.key, "there is no such record");
    }
}

void RemoteConfig::Warn(std::string_view record, std::string_view problem) {
    const auto [warning, isNew] =
        _warnings.insert(fmt::format("Ignored in the configuration: {}: {}", record, problem));
    // The set remembers each text, so a record that is read again and again warns once for each
    // distinct problem.
    if (isNew) Log::Warning("{}", *warning);
}

}  // namespace Brelkit::Local
