#pragma once

#include "backend/server/account_merge.hpp"

#include <string>

namespace TavrinHttp {
struct Empty;
struct Session;
}  // namespace TavrinHttp

namespace Zarnik::Tavrin::Server {

class TavrinServer;

enum class LinkResult { Success, Fail, Cancel, AnotherAccountAlreadyExists };

/// Connects one external identity to the player's account, and remembers on the device whether it is linked.
///
/// A provider serves one start of the server connection. When that stops, the provider's operations are dropped, so
/// that none of them can act on the next account.
class TavrinAuthProvider : public engine::Reflected {
public:
    REFLECT(TavrinAuthProvider, engine::Reflected)

    /// Called at the server's start, before it signs in.
    virtual void Init() = 0;
    /// Marks the provider linked when it succeeds.
    virtual engine::Task<LinkResult> Link() = 0;
    virtual engine::Task<bool> Unlink() = 0;
    /// A new client, signed in to the account that owns the identity, or null. It never creates an account.
    virtual engine::Task<ClientPtr> Authenticate() = 0;

    void SetLinked();
    void SetUnlinked();
    bool IsLinked() const;

    TavrinServer& Tavrin;

protected:
    /// The wording of a provider's log lines.
    struct Wording {
        const char* identity;
        const char* linked;
        const char* unlinked;
    };

    TavrinAuthProvider(TavrinServer& tavrin, Wording wording) : Tavrin(tavrin), _wording(wording) {}

    // These three await a provider's request, and turn its outcome into a result and a log line.
    engine::Task<LinkResult> FinishLink(engine::Task<TavrinHttp::Empty> request);
    engine::Task<bool> FinishUnlink(engine::Task<TavrinHttp::Empty> request);
    engine::Task<ClientPtr> FinishSignIn(ClientPtr client, engine::Task<TavrinHttp::Session> request);

    /// A link request has failed without an error reply.
    virtual void OnLinkUnanswered(const std::exception& /*failure*/) {}

private:
    Wording _wording;
};

using ProviderList = std::vector<std::unique_ptr<TavrinAuthProvider>>;

}  // namespace Zarnik::Tavrin::Server
