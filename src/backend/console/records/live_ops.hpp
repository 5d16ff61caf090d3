#pragma once

#include "backend/wire/schema.hpp"

// What operators schedule and grant: live operations, gifts and update rules.
namespace Tavrin::Console {

// `round_data` is JSON text.
MESSAGE(ZkLiveOp,
        (Int64, end_date_seconds),
        (String, id),
        (bool, is_feature_enabled_for_current_user),
        (String, round_data),
        (Int64, start_date_seconds),
        (String, type));

MESSAGE(ConsoleAdminGetLiveOpsResponse, (RecordList<ZkLiveOp>, live_ops));

MESSAGE(ConsoleAdminScheduledLiveOp,
        (Int64, end_epoch_seconds),
        (String, round_data),
        (Int64, start_epoch_seconds),
        (String, type));

MESSAGE(ConsoleEditLiveOpRoundRequest,
        (Int64, end_epoch_seconds),
        (String, feature_id),
        (String, round_data),
        (String, round_id),
        (Int64, start_epoch_seconds));

MESSAGE(ConsoleLiveOpTypeDefaultData, (String, feature_data_default), (String, feature_id));

MESSAGE(ConsoleLiveOpTypeDefaultDataResponse, (RecordList<ConsoleLiveOpTypeDefaultData>, live_op_type_data));

MESSAGE(ConsoleResetFeatureDefaultDataRequest, (String, feature_id));

MESSAGE(ConsoleUpdateFeatureDefaultDataRequest, (String, feature_id), (String, new_data));

MESSAGE(ConsoleAdminGiftsGetRequest, (String, user_id));

MESSAGE(ZkGift, (Int32, amount), (String, created_at), (String, id), (String, type));

MESSAGE(ConsoleAdminGiftsGetResponse,
        (RecordList<ZkGift>, delivered_gifts),
        (RecordList<ZkGift>, pending_gifts),
        (String, user_id));

MESSAGE(ZkGiftNew, (Int32, amount), (String, type));

MESSAGE(ConsoleAdminGiftsAddRequest, (RecordList<ZkGiftNew>, new_gifts), (String, user_id));

MESSAGE(ConsoleAdminGiftsAddResponse, (RecordList<ZkGift>, pending_gifts), (String, user_id));

ENUMERATION(ApiUpdateCheckAction, FORCE, RECOMMEND, NONE);

ENUMERATION(ApiUpdateCheckPlatform, ANDROID, IOS);

MESSAGE(ApiUpdateCheckRuleRequest,
        (ApiUpdateCheckAction, action),
        (ApiUpdateCheckPlatform, platform),
        (String, version_end),
        (String, version_start));

MESSAGE(ConsoleUpdateCheckRule,
        (ApiUpdateCheckAction, action),
        (String, display_version_end),
        (String, display_version_start),
        (ApiUpdateCheckPlatform, platform));

MESSAGE(ConsoleGetAllUpdateCheckRulesResponse, (RecordList<ConsoleUpdateCheckRule>, rules));

}  // namespace Tavrin::Console
