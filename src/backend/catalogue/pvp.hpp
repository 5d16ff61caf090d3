/*
 * Declares the Qex messages in layers, from small records up to the calls that carry them.
 * ApiQexPlayerData gathers what is known of one player, and the lookup, the future opponents and
 * the received attacks all reuse it. A sync sends finished battles, the player's own state and
 * acknowledgements of attacks, and gets back acknowledged battle ids with fresh opponents and
 * attacks. The debug calls at the end plant or reset such data.
 */
#pragma once

#include "backend/catalogue/profiles.hpp"
#include "backend/wire/schema.hpp"

// Qex: attacks between players, achievements, and the lookup that joins them for each player.
namespace Tavrin {

MESSAGE(ApiQexAchievement, (Int32, id), (Int32, unlock_epoch_secs));

MESSAGE(ApiQexAchievementSection, (RecordList<ApiQexAchievement>, achievements), (Int32, section_type));

MESSAGE(ApiQexAchievementsData, (RecordList<ApiQexAchievementSection>, sections));

// The player stands in `player_data`, apart from the neighbours in the two lists. Requests give a
// separate maximum for each side: 3 ahead and 2 behind allow for five neighbours, besides the
// player.
MESSAGE(ApiQexChampionsLeagueData,
        (RecordList<ApiPlayerData>, ahead_players),
        (RecordList<ApiPlayerData>, behind_players),
        (Int32, league_id),
        (Optional<ApiPlayerData>, player_data));

// The flag answers whether a standard attack is allowed, and the seconds tell how long a wait is
// left.
MESSAGE(ApiQexPvpCooldownData, (Int32, secs_until_standard_attacks_allowed), (bool, standard_attacks_allowed));

MESSAGE(ApiQexPvpDioramaProgress,
        (bool, damaged),
        (Int32, index),
        (Int32, segment_index),
        (Int32, segment_spent_resources));

MESSAGE(ApiQexPvpUnit,
        (Int32, id),
        (Int32, level),
        (Int32, overall_max_available_level),
        (Int32, overall_max_unlocked_id));

// The three units share one type and carry no kind of their own, so only the field name tells a
// cannon from a champion or a mob.
MESSAGE(ApiQexPvpTroopData,
        (Optional<ApiQexPvpUnit>, cannon),
        (Optional<ApiQexPvpUnit>, champion),
        (Optional<ApiQexPvpUnit>, mob));

// Goes both ways: up in ApiQexPvpSyncReq as the player's own state, and down inside
// ApiQexPlayerData.
MESSAGE(ApiQexPvpPlayerData,
        (Optional<ApiQexPvpDioramaProgress>, diorama_progress),
        (Int32, max_available_emoji),
        (Int32, shields),
        (Optional<ApiQexPvpTroopData>, troop_data));

// Every part is optional and must be checked on its own. `player_data` is the general public
// record, while `pvp_player_data` holds shields, troops and diorama progress.
MESSAGE(ApiQexPlayerData,
        (Optional<ApiQexAchievementsData>, achievements_data),
        (Optional<ApiQexChampionsLeagueData>, champions_league_data),
        (Optional<ApiQexPvpCooldownData>, cooldown_data),
        (Optional<ApiPlayerData>, player_data),
        (Optional<ApiQexPvpPlayerData>, pvp_player_data));

// POST /v2/qex/player_data
MESSAGE(ApiQexGetPlayersDataReq,
        (Int32, champions_league_max_ahead_scores),
        (Int32, champions_league_max_behind_scores),
        (String, config_id),
        (List<String>, user_ids));

MESSAGE(ApiQexGetPlayersDataResp, (RecordMap<ApiQexPlayerData>, players_data));

MESSAGE(ApiQexPvpFutureOpponent, (Optional<ApiQexPlayerData>, opponent_player_data));

ENUMERATION(ApiQexPvpAttackResult, SUCCESSFUL, DEFENDED_WITH_SHIELD, FAILED, RETREATED);

// Tracks what became of an attack after it arrived. How the attack itself ended is in
// ApiQexPvpAttackResult, so an attack can be FAILED and ACKED at once.
ENUMERATION(ApiQexPvpReceivedAttackStatus, RECEIVED, ACKED, REVENGED);

// `id` names this attack, and `associated_attack_id` links it to another one. Acknowledgements go
// back as a list of ids in `received_attack_id_acks`.
MESSAGE(ApiQexPvpReceivedAttack,
        (String, associated_attack_id),
        (Optional<ApiQexPlayerData>, attacker_player_data),
        (Int32, created_at_unix),
        (Int32, emoji),
        (String, id),
        (ApiQexPvpAttackResult, result),
        (Int32, seconds_until_expiry),
        (ApiQexPvpReceivedAttackStatus, status),
        (Int32, stolen_bricks),
        (Optional<ApiQexPvpTroopData>, troop_data));

MESSAGE(ApiQexPvpData,
        (RecordList<ApiQexPvpFutureOpponent>, future_opponents),
        (RecordList<ApiQexPvpReceivedAttack>, received_attacks));

// A battle as the client reports it. The opponent is given by id alone, and the units sit in
// `troops`, where a received attack has `troop_data`.
MESSAGE(ApiQexPvpBattleResult,
        (String, associated_attack_id),
        (String, attack_id),
        (Int32, emoji),
        (bool, fallback_flow),
        (String, opponent_id),
        (ApiQexPvpAttackResult, result),
        (Int32, stolen_bricks),
        (Optional<ApiQexPvpTroopData>, troops));

// POST /v2/qex/pvp/sync
MESSAGE(ApiQexPvpSyncReq,
        (RecordList<ApiQexPvpBattleResult>, battle_results),
        (Int32, champions_league_max_ahead_scores),
        (Int32, champions_league_max_behind_scores),
        (String, config_id),
        (Optional<ApiQexPvpPlayerData>, player_data),
        (Int32, player_score),
        (List<String>, received_attack_id_acks));

// Acknowledges battles one by one: if three results were sent and two ids come back, the third is
// not yet confirmed.
MESSAGE(ApiQexPvpSyncResp, (List<String>, acked_battle_result_ids), (Optional<ApiQexPvpData>, data), (bool, enabled));

// POST /v2/qex/pvp/add_future_opponent
MESSAGE(ApiQexPvpAddFutureOpponentDebugReq, (String, config_id), (String, opponent_user_id), (String, user_id));

MESSAGE(ApiQexPvpAddFutureOpponentDebugResp);

// POST /v2/qex/pvp/add_received_attack
MESSAGE(ApiQexPvpAddReceivedAttackDebugReq,
        (String, associated_attack_id),
        (String, attacker_user_id),
        (String, config_id),
        (Int32, emoji),
        (bool, notify),
        (ApiQexPvpAttackResult, result),
        (Int32, stolen_bricks),
        (Optional<ApiQexPvpTroopData>, troop_data),
        (String, user_id));

// Has no fields, like the other debug replies below, so the effect shows up only in a later lookup
// or sync.
MESSAGE(ApiQexPvpAddReceivedAttackDebugResp);

// POST /v2/qex/pvp/reset
MESSAGE(ApiQexPvpResetDebugReq);

MESSAGE(ApiQexPvpResetDebugResp);

// POST /v2/qex/pvp/reset_match_maker
MESSAGE(ApiQexPvpResetMatchMakerDebugReq);

MESSAGE(ApiQexPvpResetMatchMakerDebugResp);

// POST /v2/qex/pvp/reset_user_data
MESSAGE(ApiQexPvpResetUserDataDebugReq);

MESSAGE(ApiQexPvpResetUserDataDebugResp);

}  // namespace Tavrin
