#pragma once

#include "engine/core/json.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace TavrinHttp {

/// How one call spreads its request record over a request. The record is given as its JSON.
///
/// Unless it says otherwise, a call is authorised by the session and has no query, and a POST or PUT has the whole
/// record as its body.
class Route {
public:
    /// A "{name}" in the path stands for that member.
    static Route Get(std::string_view path) { return Route("GET", path).NoBody(); }
    static Route Post(std::string_view path) { return {"POST", path}; }
    static Route Put(std::string_view path) { return {"PUT", path}; }
    static Route Delete(std::string_view path) { return Route("DELETE", path).NoBody(); }

    /// The members that go into the query, in order, with blanks between them.
    Route Query(std::string_view keys) const { return With(&Route::_queryKeys, keys); }
    /// Only this member is the body.
    Route Body(std::string_view member) const { return With(&Route::_bodyMember, member); }
    Route NoBody() const { return With(&Route::_hasBody, false); }
    /// Authorised by the server key, so it works before any sign-in.
    Route ServerKey() const { return With(&Route::_usesServerKey, true); }
    /// The request or the reply carries a credential.
    Route Secret() const { return With(&Route::_isSecret, true); }

    std::string_view Method() const { return _method; }
    bool UsesServerKey() const { return _usesServerKey; }
    bool IsSecret() const { return _isSecret; }

    /// Throws `std::invalid_argument` for a value that cannot stand in the path.
    std::string PathOf(const engine::Json& request) const;
    /// Every pair ends in "&", the last too.
    std::string QueryOf(const engine::Json& request) const;
    std::optional<std::string> BodyOf(const engine::Json& request) const;

private:
    Route(std::string_view method, std::string_view path) : _method(method), _path(path) {}

    template <class T>
    Route With(T Route::* member, T value) const {
        Route changed = *this;
        changed.*member = value;
        return changed;
    }

    std::string_view _method;
    std::string_view _path;
    std::string_view _queryKeys;
    std::string_view _bodyMember;
    bool _hasBody = true;
    bool _usesServerKey = false;
    bool _isSecret = false;
};

}  // namespace TavrinHttp
