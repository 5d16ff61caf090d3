/*
 * Answers for Apple, Google and the leaderboard where none of them exists. The Apple calls share
 * one helper and fail with an `AppleError`, while the others give an ordinary result that says no.
 */
#include "engine/platform/game_services.hpp"

#include "engine/core/log.hpp"

namespace engine {
namespace {

template <class T>
Task<T> AppleIsNotAvailable() {
    const TaskSource<T> source;
    // The error travels in the task, so a caller meets it when taking the result and not at the
    // call.
    source.Fail(std::make_exception_ptr(AppleError(AppleErrorCode::NotHandled, "Not available on this platform")));
    return source.GetTask();
}

}  // namespace

Task<AppleCredentialState> AppleSignIn::GetCredentialState(std::string) {
    return AppleIsNotAvailable<AppleCredentialState>();
}

Task<std::optional<AppleIdCredential>> AppleSignIn::QuickLogin() {
    return AppleIsNotAvailable<std::optional<AppleIdCredential>>();
}

Task<std::optional<AppleIdCredential>> AppleSignIn::Login(LoginOptions) {
    return AppleIsNotAvailable<std::optional<AppleIdCredential>>();
}

Task<GoogleSignInStatus> GoogleSignIn::SignIn() {
    Log::Debug("Google sign-in is not available on this platform");
    // A status and not an exception, unlike the Apple calls.
    co_return GoogleSignInStatus::InternalError;
}

Task<std::string> GoogleSignIn::RequestServerCode() { co_return std::string(); }

bool GameService::ShowLeaderboard() {
    Log::Debug("The game service's leaderboard is not available on this platform");
    return false;
}

}  // namespace engine
