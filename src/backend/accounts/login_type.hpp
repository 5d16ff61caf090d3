#pragma once

#include "backend/server/auth_provider.hpp"

namespace Zarnik::Tavrin::Utils {

enum class ELoginType { Apple, Google, Email };
ENUM_NAMES(ELoginType, Apple, Google, Email)

namespace TavrinUtils {

/// Throws `std::out_of_range` for a value that is none of the three.
std::unique_ptr<Server::TavrinAuthProvider> ToTavrinAuthProvider(ELoginType loginType, Server::TavrinServer& server);

}  // namespace TavrinUtils
}  // namespace Zarnik::Tavrin::Utils
