#pragma once

#include "backend/server/auth_provider.hpp"
#include "engine/platform/game_services.hpp"

namespace Zarnik::Tavrin::AuthProviders {

enum class AppleSignInStatus { Success, Failure, Canceled };

/// The one claim of an Apple identity token that the client reads.
struct AppleToken {
    std::int64_t exp = 0;

    RECORD(AppleToken, exp)
};

/// Signs in with Apple, through the run's `engine::AppleSignIn`. It keeps the last credential in the preferences.
class AppleAuthProvider : public Server::TavrinAuthProvider {
public:
    REFLECT(AppleAuthProvider, Server::TavrinAuthProvider)

    static constexpr const char* AppleUserIdKey = "AppleUserId";
    static constexpr const char* AppleTokenKey = "AppleTokenKey";

    explicit AppleAuthProvider(Server::TavrinServer& tavrin);

    void Init() override;
    engine::Task<Server::LinkResult> Link() override;
    engine::Task<bool> Unlink() override;
    engine::Task<Server::ClientPtr> Authenticate() override;
    /// Stops the system's per-frame step.
    virtual void Dispose();

    /// Tries the saved credential, then the silent sign-in, then the one that asks the player.
    engine::Task<AppleSignInStatus> EnsureLogin();
    engine::Task<AppleSignInStatus> CheckLoginState();
    engine::Task<bool> CheckCredentialStatusForUserId(std::string appleUserId);
    engine::Task<AppleSignInStatus> AttemptQuickLogin();
    engine::Task<AppleSignInStatus> SignInWithApple();
    static void SetCredential(const engine::AppleIdCredential& appleId);
    void OnUpdate();

private:
    engine::Task<AppleSignInStatus> FinishLogin(engine::Task<std::optional<engine::AppleIdCredential>> login,
                                                const char* failureLine);
};

}  // namespace Zarnik::Tavrin::AuthProviders
