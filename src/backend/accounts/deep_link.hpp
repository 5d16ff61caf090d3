#pragma once

#include "backend/server/environment.hpp"

namespace Zarnik::Tavrin::DeepLink::DeepLinkHelper {

/// Reads the query of a verification link. True when it names a key and a known environment; a pair without "=" is
/// skipped.
bool TryParseUrl(std::string_view url, std::string& verificationKey, Server::TavrinEnvironmentType& environment,
                 std::string& variant);

}  // namespace Zarnik::Tavrin::DeepLink::DeepLinkHelper
