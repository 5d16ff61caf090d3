#pragma once

#include "backend/server/auth_provider.hpp"

namespace Zarnik::Tavrin::AuthProviders {

/// Signs in with Google Play Games, through the run's `engine::GoogleSignIn`.
class GooglePlayAuthProvider : public Server::TavrinAuthProvider {
public:
    REFLECT(GooglePlayAuthProvider, Server::TavrinAuthProvider)

    explicit GooglePlayAuthProvider(Server::TavrinServer& tavrin);

    void Init() override {}
    engine::Task<Server::LinkResult> Link() override;
    engine::Task<bool> Unlink() override;
    engine::Task<Server::ClientPtr> Authenticate() override;

    engine::Task<bool> EnsureLogin();
    /// A one-time code for the game's server; never for the log.
    static engine::Task<std::string> GetServerToken();

private:
    void OnLinkUnanswered(const std::exception& failure) override;
};

}  // namespace Zarnik::Tavrin::AuthProviders
