#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Tavrin {

/// The tokens of one sign-in and what the client reads out of them. It never changes. Times are Unix seconds.
class ISession {
public:
    virtual ~ISession() = default;

    virtual const std::string& AuthToken() const = 0;
    /// Whether the sign-in made the account.
    virtual bool Created() const = 0;
    /// When this object was built.
    virtual std::int64_t CreateTime() const = 0;
    virtual std::int64_t ExpireTime() const = 0;
    bool IsExpired() const;
    bool IsRefreshExpired() const;
    /// 0 without a refresh token.
    virtual std::int64_t RefreshExpireTime() const = 0;
    virtual const std::optional<std::string>& RefreshToken() const = 0;
    /// Always empty: the token's variables are not read.
    virtual const std::map<std::string, std::string>& Vars() const = 0;
    virtual const std::string& UserId() const = 0;

    /// A token still holds at the very instant of its expiry.
    bool HasExpired(double offset) const { return offset > static_cast<double>(ExpireTime()); }
    bool HasRefreshExpired(double offset) const { return offset > static_cast<double>(RefreshExpireTime()); }

    /// Shows neither token.
    std::string ToString() const;
};

class Session : public ISession {
public:
    /// Throws `engine::JsonError` for a token that cannot be read or lacks a claim.
    Session(std::string authToken, std::optional<std::string> refreshToken, bool created);

    /// A session from saved tokens; null for an empty one. Throws like the constructor.
    static std::shared_ptr<ISession> Restore(std::string authToken, std::optional<std::string> refreshToken = {});

    const std::string& AuthToken() const override { return _authToken; }
    bool Created() const override { return _created; }
    std::int64_t CreateTime() const override { return _createTime; }
    std::int64_t ExpireTime() const override { return _expireTime; }
    std::int64_t RefreshExpireTime() const override { return _refreshExpireTime; }
    const std::optional<std::string>& RefreshToken() const override { return _refreshToken; }
    const std::map<std::string, std::string>& Vars() const override { return _vars; }
    const std::string& UserId() const override { return _userId; }

private:
    void Update(std::string authToken, std::optional<std::string> refreshToken);

    std::string _authToken;
    std::optional<std::string> _refreshToken;
    bool _created;
    std::int64_t _createTime;
    std::int64_t _expireTime = 0;
    std::int64_t _refreshExpireTime = 0;
    std::map<std::string, std::string> _vars;
    std::string _userId;
};

}  // namespace Tavrin
