#pragma once

#include "backend/wire/schema.hpp"

// Gifts, reward bundles, and granting lost rewards again.
namespace Tavrin {

MESSAGE(ApiGift, (Int32, amount), (String, created_at), (String, id), (String, type));

MESSAGE(ApiGiftNew, (Int32, amount), (String, type));

// PUT /v2/gifts
MESSAGE(ApiGiftsAddRequest, (RecordList<ApiGiftNew>, new_gifts));

MESSAGE(ApiGiftsAddResponse, (RecordList<ApiGift>, pending_gifts));

// POST /v2/gifts
MESSAGE(ApiGiftsSyncRequest, (List<String>, delivered_gift_ids));

MESSAGE(ApiGiftsSyncResponse, (RecordList<ApiGift>, delivered_gifts), (RecordList<ApiGift>, pending_gifts));

// How many of each reward.
MESSAGE(ApiRewardItems, (Map<Int32>, reward_to_count));

MESSAGE(ApiRewardToRestore, (String, reward_id), (String, transaction_id), (String, zarnik_id));

// POST /v2/storage/restore_rewards
MESSAGE(ApiRestoreRewardsRequest, (RecordList<ApiRewardToRestore>, rewards));

MESSAGE(ApiRestoreResult,
        (String, failure_reason),
        (Optional<ApiRewardToRestore>, reward),
        (bool, success),
        (String, user_id));

MESSAGE(ApiRestoreRewardsResponse, (RecordList<ApiRestoreResult>, results));

}  // namespace Tavrin
