#pragma once

#include "engine/core/delegate.hpp"
#include "engine/core/runtime.hpp"

#include <optional>
#include <string>
#include <vector>

// Placeholders for a social-login kit that the game does not ship. They make no request, and nobody is ever logged in.
namespace Facebook {

struct ILoginResult {
    std::optional<std::string> Error;
};

struct AccessToken {
    std::string TokenString;

    static inline const engine::RunLocal<std::optional<AccessToken>> CurrentAccessToken;
};

namespace FB {

inline bool IsInitialized() { return true; }
inline bool IsLoggedIn() { return false; }
inline void ActivateApp() {}
inline void LogOut() {}
inline void Init(const engine::Callback& onComplete = {}) { onComplete(); }
inline void LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/,
                                     const engine::Delegate<void(const ILoginResult&)>& callback = {}) {
    callback({});
}

}  // namespace FB
}  // namespace Facebook
