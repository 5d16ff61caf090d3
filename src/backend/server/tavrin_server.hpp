#pragma once

#include "backend/server/auth_provider.hpp"
#include "backend/server/environment.hpp"
#include "backend/server/login_state.hpp"
#include "backend/transport/http_adapter.hpp"
#include "engine/core/event.hpp"

namespace Zarnik::Tavrin::Server {

class TavrinTimer;

/// The connection to the game server. It signs the player in with the device id, signs in again when the session
/// ends, retries for as long as it runs, and links the sign-in providers. A service, which the backend manager starts
/// and stops.
class TavrinServer : public engine::Tracked, public ::Tavrin::ITavrinCallbacks {
public:
    static constexpr double InitialSecondsToWait = 2;
    static constexpr double MaxSecondsToWait = 120;

    TavrinServer() : TavrinServer(TavrinServerSettings::Load()) {}
    explicit TavrinServer(TavrinServerSettings settings) : _settings(std::move(settings)) {}

    /// Throws when the run's environment is not configured.
    void StartServer(std::string zarnikId, ProviderList supportedAuthProviders = {},
                     std::optional<TavrinEnvironmentType> env = {});
    /// Drops the client, the providers, the timer and every reply on its way. Subscribers and preferences stay.
    void Dispose();
    void StopServer() { Dispose(); }

    /// Initialisation ends with a restored session or the first sign-in, successful or not. If it has ended, the
    /// callback runs now and is not kept.
    void SubscribeOnInitFinishedEvent(const engine::Callback& callback);
    void UnSubscribeOnInitFinishedEvent(const engine::Callback& callback) { _onInitFinishedEvent.Remove(callback); }

    void ReAuthenticate() override;
    /// Unlinks the providers on this device and forgets its id and token: the next start is a new player's.
    void ClearUserData();
    static void DEBUG_ClearUserTokens() { TavrinLoginState::Forget(); }

    /// Null, and an error in the log, when it is not configured.
    const TavrinEnvironmentDefinition* GetCurrentEnvironment(std::optional<TavrinEnvironmentType> env = {}) const;
    ClientPtr NewClient();

    template <class T>
    engine::Handle<T> GetAuthProvider() const {
        return FindProvider(T::Type()).template As<T>();
    }
    /// True when the provider is linked in the end, by itself or through a merge of two accounts.
    template <class T>
    engine::Task<bool> LinkProvider(engine::Handle<ITavrinAccountMergeHandler> mergeHandler) {
        return UntilStopped(Link(T::Type(), mergeHandler));
    }
    template <class T>
    engine::Task<bool> UnlinkProvider() {
        return UntilStopped(Unlink(T::Type()));
    }

    /// Null while the server is stopped, when `RequireClient` throws.
    const ClientPtr& Client() const { return _client; }
    TavrinHttp::TavrinHttpClient& RequireClient() const;
    /// Lives until the server stops or changes its account. A callback that it owns never sees a stale reply.
    engine::Handle<engine::Tracked> Connection() const { return _connection.get(); }
    engine::Handle<TavrinTimer> Timer() const { return _timer; }

    bool IsInitFinished() const { return _isInitFinished; }
    bool IsUserAuthenticated() const { return _isUserAuthenticated; }
    /// The connection does not synchronise time: this stays false, and `OnTimeSynced` is never raised.
    bool IsTimeSynced() const { return false; }
    /// Empty without a session.
    std::string UserId() const;
    const std::string& DeviceId() const { return _loginState.DeviceID(); }
    /// Makes a path or a failure's message fit for the log.
    std::string HideDeviceId(std::string text) const;

    engine::Event<AccountMergeOption> OnAccountMerged;
    engine::Event<> OnUserAuthenticated;
    engine::Event<> OnTimeSynced;

private:
    enum class Origin { Restored, Fresh };

    const TavrinEnvironmentDefinition* GetEnvironment(TavrinEnvironmentType type) const;
    void Init();
    void Connect(ClientPtr client);
    engine::Task<> Authenticate();
    void OnSignInFailed(const std::string& message);
    void SessionCreated(Origin origin);
    void CancelReAuthentication();
    void FinishInit();

    // In tavrin_server_links.cpp.
    engine::Handle<TavrinAuthProvider> FindProvider(const engine::TypeInfo& type) const;
    engine::Handle<TavrinAuthProvider> RequireProvider(const engine::TypeInfo& type) const;
    engine::Task<bool> UntilStopped(const engine::Task<bool>& operation);
    engine::Task<bool> Link(const engine::TypeInfo& type, engine::Handle<ITavrinAccountMergeHandler> mergeHandler);
    engine::Task<bool> Unlink(const engine::TypeInfo& type);
    engine::Task<LinkResult> Merge(engine::Handle<TavrinAuthProvider> provider,
                                   engine::Handle<ITavrinAccountMergeHandler> mergeHandler);
    engine::Task<bool> SendMerge(AccountMergeOption decision, ClientPtr other);

    TavrinServerSettings _settings;
    std::optional<TavrinEnvironmentType> _customEnv;
    /// The publisher's id of the player.
    std::string _zarnikId;
    TavrinLoginState _loginState;
    ProviderList _authProviders;
    ClientPtr _client;
    std::unique_ptr<engine::Tracked> _connection;
    engine::Handle<TavrinTimer> _timer;
    engine::Event<> _onInitFinishedEvent;
    /// Links and unlinks under way, which a stop ends with false.
    std::vector<engine::TaskSource<bool>> _operations;
    bool _isInitFinished = false;
    bool _isUserAuthenticated = false;
    bool _signingIn = false;
    /// Sign-ins that have failed in a row while the device was online.
    int _authenticationAttempts = 0;
};

}  // namespace Zarnik::Tavrin::Server
