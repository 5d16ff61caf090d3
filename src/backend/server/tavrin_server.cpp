/*
 * Keeps the player signed in, from the first start until a stop. `StartServer` clears what an
 * earlier run left, makes the timer and the client, and takes up the saved session or sends a
 * device sign-in. A session and a failure each book the next `ReAuthenticate` on the timer, so the
 * cycle renews itself. `Connect` replaces the object behind `Connection()`, and a coroutine that
 * waits across a stop or a change of account finds its handle empty and gives up. Subscribers are
 * called last in each step, because they may stop the server.
 */
#include "backend/server/tavrin_server.hpp"

#include "backend/records/accounts.hpp"
#include "backend/rest/tavrin_http_client.hpp"
#include "backend/server/tavrin_timer.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/stores.hpp"
#include "engine/scene/object.hpp"
#include "publisher/trusted_time.hpp"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace Zarnik::Tavrin::Server {
namespace {

constexpr const char* kEnvironmentKey = "Environment";
constexpr int kTimeoutSeconds = 15;
constexpr int kSecondsPerHour = 3600;
constexpr std::string_view kHiddenDeviceId = "<device>";

// Outside debug the stored choice is not even read. In debug the number is cast unchecked, and one
// that matches no configured environment ends as null in `GetEnvironment`, on which `NewClient`
// throws.
TavrinEnvironmentType EnvironmentOfThisBuild() {
    if (!Service<Application>().debug) return TavrinEnvironmentType::Prod;
    const int chosen = Service<Preferences>().GetInt(kEnvironmentKey, static_cast<int>(TavrinEnvironmentType::Dev));
    return static_cast<TavrinEnvironmentType>(chosen);
}

// A broken token counts as none.
std::shared_ptr<::Tavrin::ISession> SavedSession() {
    try {
        return ::Tavrin::Session::Restore(Service<Preferences>().GetString(TavrinLoginState::kTokenKey));
    } catch (const JsonError&) {
        return nullptr;
    }
}

}  // namespace

void TavrinServer::StartServer(std::string zarnikId, ProviderList supportedAuthProviders,
                               std::optional<TavrinEnvironmentType> env) {
    Dispose();
    _zarnikId = std::move(zarnikId);
    *TavrinLog::logLevel = _settings.logLevel;
    _authProviders = std::move(supportedAuthProviders);
    _loginState.Init();
    // The timer has to exist before `Init`, as both a restored session and a new sign-in begin by
    // cancelling an entry on it.
    _timer = Object::Create("TavrinTimer")->Add<TavrinTimer>();
    // This check only logs; the start goes on with whichever environment the run selects.
    if (GetEnvironment(TavrinEnvironmentType::Prod) == nullptr) {
        TavrinLog::LogError(
            "No production server defined. Your mobile build Will Not Work unless one exists (define it in the Tavrin "
            "environment).");
    }
    _customEnv = env;
    Init();
}

void TavrinServer::Dispose() {
    // The connection goes first, so that a sign-in still waiting for its reply returns at its
    // check and never reaches the timer, which is null by the end of this method.
    Connect(nullptr);
    _isInitFinished = false;
    _authProviders.clear();
    if (_timer) {
        // Its object lasts to the end of the frame.
        _timer->SetEnabled(false);
        _timer->GetObject().Destroy();
    }
    _timer = nullptr;
    // The list is emptied before the first completion, so code that reacts by starting another
    // operation cannot change the list being walked.
    for (const TaskSource<bool>& operation : std::exchange(_operations, {})) operation.Complete(false);
}

void TavrinServer::SubscribeOnInitFinishedEvent(const Callback& callback) {
    if (_isInitFinished) {
        callback();
    } else {
        _onInitFinishedEvent.Add(callback);
    }
}

// Called by the timer, by `SessionCreated` when there is no session, and by the client, which got
// this object as its callbacks.
void TavrinServer::ReAuthenticate() {
    _isUserAuthenticated = false;
    // A refusal of the sign-in itself comes here too, and has to wait its turn like any other failure.
    if (_client && !_signingIn) Authenticate();
}

void TavrinServer::ClearUserData() {
    for (const auto& provider : _authProviders) provider->SetUnlinked();
    TavrinLoginState::Forget();
}

const TavrinEnvironmentDefinition* TavrinServer::GetCurrentEnvironment(std::optional<TavrinEnvironmentType> env) const {
    // The argument wins over the settings, and the settings over the build: with `env` Dev and
    // `use` Prod the result is Dev.
    return GetEnvironment(env.value_or(_settings.use.value_or(EnvironmentOfThisBuild())));
}

const TavrinEnvironmentDefinition* TavrinServer::GetEnvironment(TavrinEnvironmentType type) const {
    const auto found = std::ranges::find(_settings.environments, type, &TavrinEnvironmentDefinition::type);
    if (found != _settings.environments.end()) return &*found;
    TavrinLog::LogError("No environment found for the type of " + EnumName(type));
    return nullptr;
}

ClientPtr TavrinServer::NewClient() {
    const TavrinEnvironmentDefinition* environment = GetCurrentEnvironment(_customEnv);
    if (environment == nullptr) throw std::runtime_error("The backend's settings lack the environment of this run");
    return std::make_shared<TavrinHttp::TavrinHttpClient>(environment->scheme, environment->host, environment->port,
                                                          environment->serverKey, this, true, kTimeoutSeconds,
                                                          Application::Version(), Application::PlatformName());
}

TavrinHttp::TavrinHttpClient& TavrinServer::RequireClient() const {
    if (!_client) throw std::logic_error("The server connection has not been started");
    return *_client;
}

std::string TavrinServer::UserId() const { return _client && _client->Session() ? _client->Session()->UserId() : ""; }

std::string TavrinServer::HideDeviceId(std::string text) const {
    const std::string& id = DeviceId();
    // An empty id would match at every position, and the loop below would insert placeholders
    // without end.
    if (id.empty()) return text;
    // The search resumes behind the placeholder, so an id that is itself part of "<device>" is not
    // found again. With the id "abc", "x/abc/abc" has a match at 2, resumes at 10 and becomes
    // "x/<device>/<device>".
    for (auto at = text.find(id); at != std::string::npos; at = text.find(id, at + kHiddenDeviceId.size())) {
        text.replace(at, id.size(), kHiddenDeviceId);
    }
    return text;
}

void TavrinServer::Init() {
    Connect(NewClient());
    for (const auto& provider : _authProviders) provider->Init();

    _client->AssignSession(SavedSession());
    if (_client->Session() && !_client->Session()->IsExpired()) {
        SessionCreated(Origin::Restored);
    } else {
        Authenticate();
    }
}

void TavrinServer::Connect(ClientPtr client) {
    _connection = client ? std::make_unique<Tracked>() : nullptr;
    _client = std::move(client);
    _isUserAuthenticated = false;
    // A sign-in dropped with the old connection returns without clearing this flag. Left true, it
    // would make `ReAuthenticate` do nothing.
    _signingIn = false;
    _authenticationAttempts = 0;
}

Task<> TavrinServer::Authenticate() {
    // A retry that is already booked would otherwise start a second sign-in beside this one.
    CancelReAuthentication();
    _signingIn = true;
    const Handle connection = Connection();
    const TavrinHttp::AuthenticateDeviceRequest request{.account = TavrinHttp::AccountDevice{.id = DeviceId()},
                                                        .zarnik_id = _zarnikId,
                                                        .utc_offset = Service<Clock>().UtcOffset() / kSecondsPerHour};
    // The failure is only noted here, because an error from an old connection must be ignored just
    // like a reply from one.
    std::optional<std::string> failure;
    try {
        co_await _client->AuthenticateDeviceAsync(request);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // After a stop or a change of account the members belong to another connection or to none, so
    // nothing may be touched past this point.
    if (!connection) co_return;

    _signingIn = false;
    if (failure) {
        OnSignInFailed(*failure);
    } else {
        SessionCreated(Origin::Fresh);
    }
}

void TavrinServer::OnSignInFailed(const std::string& message) {
    if (Service<Device>().IsOnline()) {
        ++_authenticationAttempts;
        TavrinLog::LogError("Failed to log in. \n" + HideDeviceId(message));
    } else {
        _authenticationAttempts = 0;
    }
    // The wait doubles with each failure online: the first raises the count to 1 and waits 4
    // seconds, then 8, 16, 32 and 64, and the sixth would be 128 but is capped at 120. Offline the
    // count is 0, so the next try comes after 2 seconds.
    const double delay = std::min(InitialSecondsToWait * std::exp2(_authenticationAttempts), MaxSecondsToWait);
    _timer->DelayedCallback(delay, {this, &TavrinServer::ReAuthenticate});
    FinishInit();
}

void TavrinServer::SessionCreated(Origin origin) {
    CancelReAuthentication();
    const std::shared_ptr<::Tavrin::ISession> session = _client->Session();
    if (!session) {
        TavrinLog::LogError("Session is null");
        ReAuthenticate();
        return FinishInit();
    }
    // The next start restores its session from this token. After a merge that keeps the other
    // account, it replaces the token of the account given up.
    Service<Preferences>().SetString(TavrinLoginState::kTokenKey, session->AuthToken());
    _isUserAuthenticated = true;
    _authenticationAttempts = 0;

    const double secondsLeft =
        static_cast<double>(session->ExpireTime()) - static_cast<double>(Zarnik::Utils::TrustedTime::Timestamp());
    // A token that has expired on arrival means that the clocks disagree, and the next one would be no better.
    const bool expiredOnArrival = origin == Origin::Fresh && secondsLeft <= 0;
    // A restored session with no time left gets a delay of zero or less, so it is renewed at the
    // timer's next update. With -5 seconds left a restored session is due at once, while a fresh
    // one waits 120 seconds.
    _timer->DelayedCallback(expiredOnArrival ? MaxSecondsToWait : secondsLeft, {this, &TavrinServer::ReAuthenticate});
    TavrinLog::LogInfo(fmt::format("Session expires in {:.0f} seconds, at {}", secondsLeft, session->ExpireTime()));
    TavrinLog::LogInfo("Logged in with id. " + session->UserId());

    // Subscribers come last, since they may stop the server.
    const Handle connection = Connection();
    Guarded("a subscriber of the sign-in", [this] { OnUserAuthenticated.Raise(); });
    // If a subscriber has stopped the server, `FinishInit` would mark the stopped server as
    // initialised.
    if (connection) FinishInit();
}

void TavrinServer::CancelReAuthentication() { _timer->CancelCallback({this, &TavrinServer::ReAuthenticate}); }

void TavrinServer::FinishInit() {
    // The flag is set before the event, so a callback that subscribes during it runs at once.
    // Later sign-ins of the same run pass through here without effect.
    if (!std::exchange(_isInitFinished, true)) _onInitFinishedEvent.Raise();
}

}  // namespace Zarnik::Tavrin::Server
