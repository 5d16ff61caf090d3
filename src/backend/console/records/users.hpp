#pragma once

#include "backend/wire/schema.hpp"

// The console's own users and how they sign in.
namespace Tavrin::Console {

MESSAGE(ConsoleAuthenticateRequest, (String, password), (String, username));

MESSAGE(ConsoleConsoleSession, (String, token));

ENUMERATION(ConsoleUserRole,
            USER_ROLE_UNKNOWN,
            USER_ROLE_ADMIN,
            USER_ROLE_DEVELOPER,
            USER_ROLE_MAINTAINER,
            USER_ROLE_READONLY);

MESSAGE(ConsoleAddUserRequest,
        (String, email),
        (bool, newsletter_subscription),
        (String, password),
        (ConsoleUserRole, role),
        (String, username));

MESSAGE(ConsoleUserListUser, (String, email), (ConsoleUserRole, role), (String, username));

MESSAGE(ConsoleUserList, (RecordList<ConsoleUserListUser>, users));

MESSAGE(ConsoleOktaTokenRequest, (String, token));

MESSAGE(ConsoleConsoleUIConfig, (String, okta_client_id), (String, okta_issuer_url), (String, okta_redirect_url));

}  // namespace Tavrin::Console
