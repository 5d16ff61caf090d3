#pragma once

#include "backend/wire/schema.hpp"

// Sign-in, linking and the player's account. A request with an `account` member sends that member as its body and the
// rest in the query.
namespace TavrinHttp {

MESSAGE(AccountDevice, (String, id));

MESSAGE(AccountEmail, (String, email), (String, password));

MESSAGE(AccountApple, (String, token));

MESSAGE(AccountGoogle, (String, code));

MESSAGE(AccountFacebook, (String, token));

MESSAGE(AccountFacebookInstantGame, (String, signed_player_info));

MESSAGE(AccountGameCenter,
        (String, player_id),
        (String, bundle_id),
        (Int64, timestamp_seconds),
        (String, salt),
        (String, signature),
        (String, public_key_url));

MESSAGE(AuthenticateDeviceRequest,
        (Optional<AccountDevice>, account),
        (Optional<bool>, create),
        (String, zarnik_id),
        (Int32, utc_offset));

MESSAGE(AuthenticateEmailRequest, (Optional<AccountEmail>, account), (Optional<bool>, create));

MESSAGE(AuthenticateAppleRequest, (Optional<AccountApple>, account), (Optional<bool>, create));

MESSAGE(AuthenticateGoogleRequest, (Optional<AccountGoogle>, account), (Optional<bool>, create));

MESSAGE(AuthenticateFacebookRequest,
        (Optional<AccountFacebook>, account),
        (Optional<bool>, create),
        (Optional<bool>, sync));

MESSAGE(AuthenticateFacebookInstantGameRequest,
        (Optional<AccountFacebookInstantGame>, account),
        (Optional<bool>, create));

MESSAGE(AuthenticateGameCenterRequest, (Optional<AccountGameCenter>, account), (Optional<bool>, create));

MESSAGE(AuthenticateEmailRequestCodeRequest, (String, email), (bool, create));

MESSAGE(AuthenticateEmailVerifyCodeRequest, (String, email), (String, code), (bool, create));

MESSAGE(LinkEmailRequestCodeRequest, (String, email));

MESSAGE(LinkEmailVerifyCodeRequest, (String, email), (String, code));

MESSAGE(SessionRefreshRequest, (String, token));

// The reply of every sign-in and of a refresh.
MESSAGE(Session, (bool, created), (String, token), (String, refresh_token), (String, user_id));

MESSAGE(LinkFacebookRequest, (Optional<AccountFacebook>, account), (Optional<bool>, sync));

MESSAGE(ImportFacebookFriendsRequest, (Optional<AccountFacebook>, account), (Optional<bool>, reset));

MESSAGE(User,
        (List<std::string>, device_ids),
        (List<std::string>, zarnik_ids),
        (String, id),
        (String, display_name),
        (String, avatar_url),
        (String, facebook_id),
        (String, google_id),
        (String, gamecenter_id),
        (String, steam_id),
        (String, create_time),
        (String, update_time),
        (String, facebook_instant_game_id),
        (String, apple_id));

MESSAGE(Account,
        (Optional<User>, user),
        (List<AccountDevice>, devices),
        (String, email),
        (String, verify_time),
        (String, disable_time));

MESSAGE(UpdateAccountRequest, (String, display_name), (String, avatar_url));

MESSAGE(DeleteAccountRequest);

MESSAGE(DeleteAccountResponse);

// Names the account that is merged in; the caller's own remains.
MESSAGE(MergeAccountRequest, (String, from_account_session_token));

MESSAGE(MergeAccountResponse, (Optional<Account>, account));

// The publisher's id of a player.
MESSAGE(ZarnikId, (String, id));

MESSAGE(ZarnikAccount, (Optional<Account>, account), (List<ZarnikId>, zarnik_ids));

}  // namespace TavrinHttp
