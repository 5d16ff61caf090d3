#pragma once

#include "backend/wire/schema.hpp"

// The shapes that all live features share, and the schedule of live operations. Time spans count from the moment of
// the reply.
namespace Tavrin {

ENUMERATION(ApiRequestStatus, VALID, INVALID_LOCAL_STATE);

ENUMERATION(ApiFeatureState, DISABLED, CONTROL_TRACKING, ENABLED);

ENUMERATION(ApiPlayerState, NOT_JOINED, JOINED, ENDED_PARTICIPATING);

ENUMERATION(ApiRoundState, STARTING_SOON, RUNNING, ENDED);

// Also the whole reply of the routes that schedule a round.
MESSAGE(ApiRoundData,
        (ApiPlayerState, player_state),
        (String, round_id),
        (ApiRoundState, round_state),
        (Int32, seconds_until_end),
        (Int32, seconds_until_start));

MESSAGE(ApiFeatureData, (ApiFeatureState, feature_state), (Optional<ApiRoundData>, round_data));

MESSAGE(ApiTimingData, (Int32, seconds_since_start), (Int32, seconds_until_end), (Int32, seconds_until_start));

MESSAGE(ApiScheduleRoundCommonData, (Int32, duration_seconds), (Int32, start_in_seconds));

// The server defines what `round_data` holds for each `type`.
MESSAGE(ApiLiveOp,
        (Int64, end_date_seconds),
        (String, id),
        (bool, is_feature_enabled_for_current_user),
        (String, round_data),
        (Int64, start_date_seconds),
        (String, type));

// PUT /v2/live_op
MESSAGE(ApiLiveOpOptions,
        (Int64, duration_in_seconds),
        (String, round_data),
        (Int64, start_in_seconds_from_now),
        (String, type));

// The reply of every route of /v2/live_op.
MESSAGE(ApiLiveOpResponse, (RecordList<ApiLiveOp>, scheduled_live_ops));

}  // namespace Tavrin
