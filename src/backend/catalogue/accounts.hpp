#pragma once

#include "backend/wire/schema.hpp"

// Accounts, the identities that sign in to them, and sessions. Times travel as text. Each ApiAccount<Provider> is the
// body of that provider's routes under /v2/account/authenticate/, link/ and unlink/.
namespace Tavrin {

MESSAGE(ApiAccountDevice, (String, id), (Map<String>, vars));

MESSAGE(ApiUser,
        (String, apple_id),
        (String, avatar_url),
        (String, create_time),
        (List<String>, device_ids),
        (String, display_name),
        (Int32, edge_count),
        (String, eth_address),
        (String, facebook_id),
        (String, facebook_instant_game_id),
        (String, gamecenter_id),
        (String, google_id),
        (String, id),
        (String, lang_tag),
        (String, location),
        (String, metadata),
        (bool, online),
        (String, steam_id),
        (String, timezone),
        (String, update_time),
        (List<String>, zarnik_ids));

// The reply of GET /v2/account
MESSAGE(ApiAccount,
        (RecordList<ApiAccountDevice>, devices),
        (String, disable_time),
        (String, email),
        (Optional<ApiUser>, user),
        (String, verify_time),
        (String, wallet));

// The reply of every sign-in and of a refresh.
MESSAGE(ApiSession, (bool, created), (String, refresh_token), (String, token));

// The publisher's id of a player.
MESSAGE(ApiZarnikId, (String, id));

// The reply of PUT /v2/account/associate_zarnik_id/{id}
// and of DELETE /v2/account/unlink_zarnik_id/{id}
MESSAGE(ApiZarnikAccount, (Optional<ApiAccount>, account), (RecordList<ApiZarnikId>, zarnik_ids));

// POST /v2/login/email/get_code
MESSAGE(ApiAuthenticateEmailRequestCodeRequest, (bool, create), (String, email));

// POST /v2/login/email/verify_code
MESSAGE(ApiAuthenticateEmailVerifyCodeRequest, (String, code), (bool, create), (String, email), (Map<String>, vars));

// POST /v2/link/email/get_code
MESSAGE(ApiLinkEmailRequestCodeRequest, (String, email));

// POST /v2/link/email/verify_code
MESSAGE(ApiLinkEmailVerifyCodeRequest, (String, code), (String, email));

// POST /v2/account/merge
MESSAGE(ApiMergeAccountRequest, (String, config_id), (String, from_account_session_token));

MESSAGE(ApiMergeAccountResponse, (Optional<ApiAccount>, account));

// POST /v2/account/delete
MESSAGE(ApiDeleteAccountRequest);

MESSAGE(ApiDeleteAccountResponse);

// POST /v2/deep_link/verify
MESSAGE(ApiVerifyDeepLinkKeyRequest, (String, key));

MESSAGE(ApiVerifyDeepLinkKeyResponse, (bool, valid));

MESSAGE(ApiAccountApple, (String, token), (Map<String>, vars));

MESSAGE(ApiAccountEmail, (String, email), (String, password), (Map<String>, vars));

MESSAGE(ApiAccountFacebook, (String, token), (Map<String>, vars));

MESSAGE(ApiAccountFacebookInstantGame, (String, signed_player_info), (Map<String>, vars));

MESSAGE(ApiAccountGameCenter,
        (String, bundle_id),
        (String, player_id),
        (String, public_key_url),
        (String, salt),
        (String, signature),
        (Int64, timestamp_seconds),
        (Map<String>, vars));

MESSAGE(ApiAccountGoogle, (String, token), (Map<String>, vars));

// POST /v2/account/session/refresh
MESSAGE(ApiSessionRefreshRequest, (String, token), (Map<String>, vars));

// POST /v2/session/logout
MESSAGE(ApiSessionLogoutRequest, (String, refresh_token), (String, token));

// PUT /v2/account
MESSAGE(ApiUpdateAccountRequest,
        (String, avatar_url),
        (String, display_name),
        (String, lang_tag),
        (String, location),
        (String, timezone));

// The reply of GET /v2/user
MESSAGE(ApiUsers, (RecordList<ApiUser>, users));

}  // namespace Tavrin
