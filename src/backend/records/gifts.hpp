#pragma once

#include "backend/wire/schema.hpp"

// What the server gives a player: gifts, rewards for invitations, and the items these are made of.
namespace TavrinHttp {

MESSAGE(GetPendingGiftsReq);

ENUMERATION(GiftType, SUPPORT, WEB_STORE);

MESSAGE(Gift,
        (Map<Int32>, items),
        (String, id),
        (String, message),
        (Int32, sent_at_unix_secs),
        (Int32, claimed_at_unix_secs),
        (GiftType, type));

MESSAGE(GiftsData, (List<Gift>, gifts));

MESSAGE(GetPendingGiftsResp, (Optional<GiftsData>, data));

MESSAGE(ClaimGiftsReq, (List<std::string>, gift_ids));

MESSAGE(ClaimGiftsResp, (Optional<GiftsData>, data), (Map<bool>, claimed_gifts));

MESSAGE(NewGift, (Map<Int32>, items), (String, message));

MESSAGE(SendGiftsDebugReq, (List<NewGift>, new_gifts), (String, user_id));

MESSAGE(SendGiftsDebugResp, (List<Gift>, gifts), (String, user_id));

MESSAGE(InvitationsSyncReq, (bool, acked_join_reward), (Int32, highest_acked_invited_player));

MESSAGE(InvitationRewardItem, (Map<Int32>, items));

// The keys of `rewards` travel as decimal text.
MESSAGE(InvitationData,
        (IntMap<InvitationRewardItem>, rewards),
        (String, invite_code),
        (bool, can_claim_code),
        (Int32, invited_players),
        (Int32, highest_claimed_invited_player));

MESSAGE(InvitationsSyncData, (Optional<InvitationData>, data), (bool, claimed_join_reward));

MESSAGE(InvitationsSyncResp, (Optional<InvitationsSyncData>, data), (bool, enabled));

MESSAGE(InvitationsAcceptReq, (String, invite_code));

MESSAGE(InvitationsAcceptData, (Optional<InvitationData>, data), (bool, success));

MESSAGE(InvitationsAcceptResp, (Optional<InvitationsAcceptData>, data), (bool, enabled));

MESSAGE(InvitationsAcceptDebugReq, (Int32, num_accepts));

MESSAGE(InvitationsAcceptDebugResp);

MESSAGE(RewardItem, (String, identifier), (String, description), (String, version));

MESSAGE(AddRewardItemsDebugReq, (List<RewardItem>, reward_items));

MESSAGE(AddRewardItemsDebugResp, (List<RewardItem>, reward_items));

MESSAGE(DeleteRewardItemsDebugReq, (List<std::string>, identifiers));

MESSAGE(DeleteRewardItemsDebugResp, (List<RewardItem>, reward_items));

MESSAGE(SubscriptionsSetLastRewardGivenUnixDebugReq, (Int32, last_given_unix));

}  // namespace TavrinHttp
