#pragma once

#include "backend/catalogue/live_ops.hpp"
#include "backend/wire/schema.hpp"

// Three features that run in rounds and differ only in their data: crates and keys (/v2/crates_keys), the season pass
// (/v2/season_pass) and timed quests (/v2/timed_quests). The bare route answers with this round and the next; /end,
// /schedule, /update and /update/round below it are for debugging.
namespace Tavrin {

MESSAGE(ApiCratesAndKeysData, (String, reward_crate_id));

MESSAGE(ApiSeasonPassData, (String, season_id));

MESSAGE(ApiTimedQuestsData, (String, quest_id), (String, reward_id));

MESSAGE(ApiCratesAndKeysResponse,
        (Optional<ApiCratesAndKeysData>, crates_and_keys_data),
        (Optional<ApiCratesAndKeysData>, crates_and_keys_data_next),
        (Optional<ApiFeatureData>, feature_data),
        (Optional<ApiFeatureData>, feature_data_next));

MESSAGE(ApiSeasonPassResponse,
        (Optional<ApiFeatureData>, feature_data),
        (Optional<ApiFeatureData>, feature_data_next),
        (Optional<ApiSeasonPassData>, season_pass_data),
        (Optional<ApiSeasonPassData>, season_pass_data_next));

MESSAGE(ApiTimedQuestsResponse,
        (Optional<ApiFeatureData>, feature_data),
        (Optional<ApiFeatureData>, feature_data_next),
        (Optional<ApiTimedQuestsData>, timed_quests_data),
        (Optional<ApiTimedQuestsData>, timed_quests_data_next));

MESSAGE(ApiEndCratesAndKeysRoundRequest, (String, round_id));

MESSAGE(ApiEndSeasonPassRoundRequest, (String, round_id));

MESSAGE(ApiEndTimedQuestsRoundRequest, (String, round_id));

MESSAGE(ApiScheduleCratesAndKeysRoundRequest,
        (Optional<ApiCratesAndKeysData>, feature),
        (Optional<ApiScheduleRoundCommonData>, round));

MESSAGE(ApiScheduleSeasonPassRoundRequest,
        (Optional<ApiSeasonPassData>, feature),
        (Optional<ApiScheduleRoundCommonData>, round));

MESSAGE(ApiScheduleTimedQuestsRoundRequest,
        (Optional<ApiTimedQuestsData>, feature),
        (Optional<ApiScheduleRoundCommonData>, round));

MESSAGE(ApiUpdateCratesAndKeysRoundDataRequest, (Optional<ApiCratesAndKeysData>, data), (String, round_id));

MESSAGE(ApiUpdateSeasonPassRoundDataRequest, (Optional<ApiSeasonPassData>, data), (String, round_id));

MESSAGE(ApiUpdateTimedQuestsRoundDataRequest, (Optional<ApiTimedQuestsData>, data), (String, round_id));

}  // namespace Tavrin
