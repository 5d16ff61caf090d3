#pragma once

#include "backend/console/records/guilds.hpp"
#include "backend/console/records/leaderboards.hpp"
#include "backend/console/records/storage.hpp"
#include "backend/wire/schema.hpp"

// Player accounts as operators see them, and the data-protection requests about them.
namespace Tavrin::Console {

MESSAGE(ApiAccountDevice, (String, id), (Map<String>, vars));

MESSAGE(TavrinapiUser,
        (String, apple_id),
        (String, avatar_url),
        (String, create_time),
        (List<String>, device_ids),
        (String, display_name),
        (Int32, edge_count),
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
        (String, username),
        (List<String>, zarnik_ids));

MESSAGE(TavrinapiAccount,
        (RecordList<ApiAccountDevice>, devices),
        (String, disable_time),
        (String, email),
        (Optional<TavrinapiUser>, user),
        (String, verify_time),
        (String, wallet));

MESSAGE(TavrinconsoleAccount,
        (Optional<TavrinapiAccount>, account),
        (String, disable_time),
        (List<String>, zarnik_ids));

MESSAGE(ConsoleAccountList, (String, next_cursor), (Int32, total_count), (RecordList<TavrinapiUser>, users));

MESSAGE(TavrinconsoleUpdateAccountRequest,
        (String, avatar_url),
        (Map<String>, device_ids),
        (String, display_name),
        (String, email),
        (String, id),
        (String, lang_tag),
        (String, location),
        (String, metadata),
        (String, password),
        (String, timezone),
        (String, username),
        (String, wallet));

MESSAGE(ConsoleUnlinkDeviceRequest, (String, device_id), (String, id));

MESSAGE(ConsoleUnlinkZarnikIdRequest, (String, id), (String, zarnik_id));

MESSAGE(ApiFriend, (Int32, state), (String, update_time), (Optional<TavrinapiUser>, user));

MESSAGE(ApiFriendList, (String, cursor), (RecordList<ApiFriend>, friends));

MESSAGE(ConsoleWalletLedger,
        (String, changeset),
        (String, create_time),
        (String, id),
        (String, metadata),
        (String, update_time),
        (String, user_id));

MESSAGE(ConsoleWalletLedgerList, (RecordList<ConsoleWalletLedger>, items));

MESSAGE(ApiChannelMessage,
        (String, channel_id),
        (Int32, code),
        (String, content),
        (String, create_time),
        (String, group_id),
        (String, message_id),
        (bool, persistent),
        (String, room_name),
        (String, sender_id),
        (String, update_time),
        (String, user_id_one),
        (String, user_id_two),
        (String, username));

MESSAGE(ApiNotification,
        (Int32, code),
        (String, content),
        (String, create_time),
        (String, id),
        (bool, persistent),
        (String, sender_id),
        (String, subject));

// Everything held for one account.
MESSAGE(ConsoleAccountExport,
        (Optional<TavrinapiAccount>, account),
        (RecordList<ApiFriend>, friends),
        (Optional<ApiUserGuild>, guild),
        (RecordList<ApiLeaderboardRecord>, leaderboard_records),
        (RecordList<ApiChannelMessage>, messages),
        (RecordList<ApiNotification>, notifications),
        (RecordList<ApiStorageObject>, objects),
        (RecordList<ConsoleWalletLedger>, wallet_ledgers));

MESSAGE(ConsoleGdprAccessRequestResponse, (Map<String>, data));

MESSAGE(ConsoleGdprDeleteRequestResponse, (List<String>, deleted_user_ids));

}  // namespace Tavrin::Console
