/*
 * Declares an echo message for exercising the wire format, along with small records for an RPC, IP
 * addresses and the server's time. The echo covers seven kinds of value: bool, double,
 * enumeration, Int32, Int64, message and String. Each kind has a filled field, a map and three
 * lists (empty, single and multi), which makes 7 x 3 = 21 lists. Nested messages use Optional,
 * RecordList and RecordMap, while plain values and enumerations use List and Map.
 */
#pragma once

#include "backend/wire/schema.hpp"

// Probes of the server itself, and an echo that carries a field of every kind.
namespace Tavrin {

// Two values let a list or map in the echo hold differing entries, so a mix-up between them can be
// noticed.
ENUMERATION(ApiEnumValue, ENUM_VAL_1, ENUM_VAL_2);

// It holds a list and a map of its own, so the echo also covers containers nested inside a
// message, a list of messages and a map of messages.
MESSAGE(ApiCodegenEchoSubMessage,
        (Int32, int32_field),
        (Int64, int64_field),
        (List<String>, repeated_string),
        (Map<Int64>, string_int64_map));

// POST /v2/codegen/echo
MESSAGE(ApiCodegenEchoMessage,
        (List<bool>, bool_list_empty),
        (List<bool>, bool_list_multi_item),
        (List<bool>, bool_list_single_item),
        (List<double>, double_list_empty),
        (List<double>, double_list_multi_item),
        (List<double>, double_list_single_item),
        (String, empty_string),
        (List<ApiEnumValue>, enum_list_empty),
        (List<ApiEnumValue>, enum_list_multi_item),
        (List<ApiEnumValue>, enum_list_single_item),
        (bool, filled_bool),
        (double, filled_double),
        (ApiEnumValue, filled_enum),
        (Int32, filled_int32),
        (Int64, filled_int64),
        (Optional<ApiCodegenEchoSubMessage>, filled_message),
        (String, filled_string),
        (List<Int32>, int32_list_empty),
        (List<Int32>, int32_list_multi_item),
        (List<Int32>, int32_list_single_item),
        (List<Int64>, int64_list_empty),
        (List<Int64>, int64_list_multi_item),
        (List<Int64>, int64_list_single_item),
        (RecordList<ApiCodegenEchoSubMessage>, message_list_empty),
        (RecordList<ApiCodegenEchoSubMessage>, message_list_multi_item),
        (RecordList<ApiCodegenEchoSubMessage>, message_list_single_item),
        (bool, null_bool),
        (double, null_double),
        (Int32, null_int32),
        (Int64, null_int64),
        (Optional<ApiCodegenEchoSubMessage>, null_message),
        (String, null_string),
        (Map<bool>, string_bool_map),
        (Map<double>, string_double_map),
        (Map<ApiEnumValue>, string_enum_map),
        (Map<Int32>, string_int32_map),
        (Map<Int64>, string_int64_map),
        (List<String>, string_list_empty),
        (List<String>, string_list_multi_item),
        (List<String>, string_list_single_item),
        (RecordMap<ApiCodegenEchoSubMessage>, string_message_map),
        (Map<String>, string_string_map));

MESSAGE(ApiRpc, (String, http_key), (String, id), (String, payload));

// POST /v2/codegen/ignore
MESSAGE(ApiGenericRpcMessageContainer, (Optional<ApiRpc>, rpc));

// The reply of GET /v2/echo
MESSAGE(ApiEchoResponse, (List<String>, ips));

// The reply of GET /v2/server_time
MESSAGE(ApiServerTime, (Int32, epoch_seconds));

}  // namespace Tavrin
