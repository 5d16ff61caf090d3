#pragma once

#include "backend/server/tavrin_log.hpp"

#include <optional>
#include <vector>

namespace Zarnik::Tavrin::Server {

enum class TavrinEnvironmentType { Local, Dev, Staging, Prod };
ENUM_NAMES(TavrinEnvironmentType, Local, Dev, Staging, Prod)

/// What a screen appends to the game's name in that environment.
std::string ToStringSuffix(std::optional<TavrinEnvironmentType> tavrinEnvironment);

/// Where one game server is, and the key with which clients reach it.
struct TavrinEnvironmentDefinition {
    TavrinEnvironmentType type = TavrinEnvironmentType::Local;
    std::string scheme;
    std::string host;
    int port = 0;
    std::string serverKey;

    /// Shows the type and nothing else.
    std::string ToString() const;

    RECORD(TavrinEnvironmentDefinition, type, scheme, host, port, serverKey)
};

/// The deployment's configuration of the server connection.
struct TavrinServerSettings {
    /// Reads backend.json in the data folder or, when there is none, Assets/Backend/server.json. Throws when that
    /// file is broken: falling back would sign the player in to another server.
    static TavrinServerSettings Load();

    std::vector<TavrinEnvironmentDefinition> environments;
    TavrinLog::LogLevel logLevel = TavrinLog::LogLevel::Info;
    /// Takes the place of the build's own choice of environment.
    std::optional<TavrinEnvironmentType> use;

    RECORD(TavrinServerSettings, environments, logLevel, use)
};

}  // namespace Zarnik::Tavrin::Server
