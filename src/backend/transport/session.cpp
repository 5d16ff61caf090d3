#include "backend/transport/session.hpp"

#include "backend/wire/encoding.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/runtime.hpp"

#include <fmt/core.h>

#include <cmath>

namespace Tavrin {
namespace {

using namespace engine;

/// The claim may be quoted, and may have a fraction.
std::int64_t ExpiryOf(const Json& claims) {
    constexpr double kLimit = 0x1p63;
    const Json expiry = Json::Parse(TextOf(claims.At("exp")));
    if (!expiry.IsInteger() && std::abs(expiry.AsDouble()) < kLimit) return std::llround(expiry.AsDouble());
    return expiry.AsInt64();
}

}  // namespace

bool ISession::IsExpired() const { return HasExpired(Service<Clock>().UtcNow()); }

bool ISession::IsRefreshExpired() const { return HasRefreshExpired(Service<Clock>().UtcNow()); }

std::string ISession::ToString() const {
    return fmt::format(
        "Session(Created={}, CreateTime={}, ExpireTime={}, RefreshExpireTime={}, Vars={{}}, UserId='{}')", Created(),
        CreateTime(), ExpireTime(), RefreshExpireTime(), UserId());
}

Session::Session(std::string authToken, std::optional<std::string> refreshToken, bool created)
    : _created(created), _createTime(static_cast<std::int64_t>(Service<Clock>().UtcNow())) {
    Update(std::move(authToken), std::move(refreshToken));
}

std::shared_ptr<ISession> Session::Restore(std::string authToken, std::optional<std::string> refreshToken) {
    if (authToken.empty()) return nullptr;
    return std::make_shared<Session>(std::move(authToken), std::move(refreshToken), false);
}

void Session::Update(std::string authToken, std::optional<std::string> refreshToken) {
    _authToken = std::move(authToken);
    _refreshToken = std::move(refreshToken);

    const Json claims = JwtUnpack(_authToken);
    _expireTime = ExpiryOf(claims);
    if (claims.At("uid").IsNull()) throw JsonError("The token names no user");
    _userId = TextOf(claims.At("uid"));
    if (_refreshToken && !_refreshToken->empty()) _refreshExpireTime = ExpiryOf(JwtUnpack(*_refreshToken));
}

}  // namespace Tavrin
