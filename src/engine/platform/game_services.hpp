#pragma once

#include "engine/core/event.hpp"
#include "engine/core/reflect.hpp"
#include "engine/core/task.hpp"

#include <optional>
#include <stdexcept>
#include <string>

// The accounts and screens that a phone's system provides. Each class is a service whose desktop form truthfully
// answers that it is not available; a port or a test puts its own in place with `Runtime::Emplace<Base, Own>()`.

namespace engine {

enum class AppleCredentialState { Revoked, Authorized, NotFound, Transferred };

enum class AppleErrorCode { Unknown = 1000, Canceled, InvalidResponse, NotHandled, Failed };
ENUM_NAMES(AppleErrorCode, Unknown, Canceled, InvalidResponse, NotHandled, Failed)

/// What the tasks of `AppleSignIn` fail with.
class AppleError : public std::runtime_error {
public:
    AppleError(AppleErrorCode errorCode, const std::string& message) : std::runtime_error(message), code(errorCode) {}

    AppleErrorCode code;
};

struct AppleIdCredential {
    std::string userId;
    std::string identityToken;
};

class AppleSignIn {
public:
    enum class LoginOptions { None = 0, IncludeFullName = 1, IncludeEmail = 2 };

    virtual ~AppleSignIn() = default;

    virtual bool IsSupported() const { return false; }
    /// Delivers the system's answers; to be called every frame.
    virtual void Update() {}
    virtual Task<AppleCredentialState> GetCredentialState(std::string userId);
    /// Both give nothing when the player answers with another kind of credential, such as a password.
    virtual Task<std::optional<AppleIdCredential>> QuickLogin();
    virtual Task<std::optional<AppleIdCredential>> Login(LoginOptions options);

    Event<const std::string&> onCredentialsRevoked;
};

enum class GoogleSignInStatus { Success, InternalError, Canceled };
ENUM_NAMES(GoogleSignInStatus, Success, InternalError, Canceled)

class GoogleSignIn {
public:
    virtual ~GoogleSignIn() = default;

    virtual bool IsSignedIn() const { return false; }
    virtual Task<GoogleSignInStatus> SignIn();
    /// A one-time code for the game's server; empty when there is none.
    virtual Task<std::string> RequestServerCode();
};

class GameService {
public:
    virtual ~GameService() = default;

    /// False when the platform has no leaderboard screen.
    virtual bool ShowLeaderboard();
};

}  // namespace engine
