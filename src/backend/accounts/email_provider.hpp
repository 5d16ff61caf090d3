#pragma once

#include "backend/server/auth_provider.hpp"

namespace Zarnik::Tavrin::AuthProviders {

/// Signs in with an e-mail address and a password. Both stay in memory: they are never saved and never logged.
class EmailPasswordAuthProvider : public Server::TavrinAuthProvider {
public:
    REFLECT(EmailPasswordAuthProvider, Server::TavrinAuthProvider)

    explicit EmailPasswordAuthProvider(Server::TavrinServer& tavrin);

    void SetEmailAndPassword(std::string email, std::string password);

    void Init() override {}
    engine::Task<Server::LinkResult> Link() override;
    engine::Task<bool> Unlink() override;
    engine::Task<Server::ClientPtr> Authenticate() override;

private:
    bool CheckCredentials() const;

    std::string _email;
    std::string _password;
};

}  // namespace Zarnik::Tavrin::AuthProviders
