/*
 * Turns a login type into a new provider bound to the given server; the caller owns it, and
 * credentials set on one provider do not reach another.
 */
#include "backend/accounts/login_type.hpp"

#include "backend/accounts/apple_provider.hpp"
#include "backend/accounts/email_provider.hpp"
#include "backend/accounts/google_provider.hpp"

namespace Zarnik::Tavrin::Utils::TavrinUtils {

std::unique_ptr<Server::TavrinAuthProvider> ToTavrinAuthProvider(ELoginType loginType, Server::TavrinServer& server) {
    switch (loginType) {
        case ELoginType::Apple: return std::make_unique<AuthProviders::AppleAuthProvider>(server);
        case ELoginType::Google: return std::make_unique<AuthProviders::GooglePlayAuthProvider>(server);
        case ELoginType::Email: return std::make_unique<AuthProviders::EmailPasswordAuthProvider>(server);
    }
    // Reached only by a number cast to the enum, such as 7.
    throw std::out_of_range("loginType is out of range: " + engine::EnumName(loginType));
}

}  // namespace Zarnik::Tavrin::Utils::TavrinUtils
