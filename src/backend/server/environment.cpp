#include "backend/server/environment.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/files.hpp"

using namespace engine;

namespace Zarnik::Tavrin::Server {
namespace {

constexpr const char* kDeployedSettings = "/backend.json";
constexpr const char* kLocalSettings = "Assets/Backend/server.json";

Json ReadSettings() {
    const std::string& folder = Service<Application>().dataFolder;
    const std::optional<std::string> deployed = folder.empty() ? std::nullopt : Files::Read(folder + kDeployedSettings);
    if (!deployed) return Service<AssetFolder>().ReadJson(kLocalSettings);
    try {
        return Json::Parse(*deployed, Json::Comments::Allow);
    } catch (const JsonError&) {
        // The parser's own message quotes the text, which holds keys.
        throw JsonError(folder + kDeployedSettings + " is not JSON");
    }
}

}  // namespace

std::string ToStringSuffix(std::optional<TavrinEnvironmentType> tavrinEnvironment) {
    if (!tavrinEnvironment) {
        Log::Error("TavrinEnvironmentTypeExtensions: tavrinEnvironment is null");
        return "";
    }
    switch (*tavrinEnvironment) {
        case TavrinEnvironmentType::Staging: return " (QA)";
        case TavrinEnvironmentType::Prod: return "";
        default: return " (Dev)";
    }
}

std::string TavrinEnvironmentDefinition::ToString() const { return "Environment type: " + EnumName(type); }

TavrinServerSettings TavrinServerSettings::Load() {
    TavrinServerSettings settings;
    FromJson(ReadSettings(), settings, {.unknownKeys = ReadOptions::UnknownKeys::Refuse});
    return settings;
}

}  // namespace Zarnik::Tavrin::Server
