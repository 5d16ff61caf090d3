#pragma once

#include "backend/wire/schema.hpp"

// Probes of the server itself, and an echo that carries a field of every kind.
namespace TavrinHttp {

MESSAGE(EchoResponse, (List<std::string>, ips));

MESSAGE(ServerTime, (Int32, epoch_seconds));

MESSAGE(SleepReq, (Int32, duration));

MESSAGE(CodegenEchoSubMessage,
        (Map<Int64>, string_int64_map),
        (List<std::string>, repeated_string),
        (Int32, int32_field),
        (Int64, int64_field));

ENUMERATION(EnumValue, ENUM_VAL_1, ENUM_VAL_2);

// The names say what a sender puts in; the "null" numbers are plain values.
MESSAGE(CodegenEchoMessage,
        (Optional<CodegenEchoSubMessage>, null_message),
        (Optional<CodegenEchoSubMessage>, filled_message),
        (Map<std::string>, string_string_map),
        (Map<Int32>, string_int32_map),
        (Map<Int64>, string_int64_map),
        (Map<double>, string_double_map),
        (Map<bool>, string_bool_map),
        (Map<CodegenEchoSubMessage>, string_message_map),
        (Map<EnumValue>, string_enum_map),
        (List<Int32>, int32_list_empty),
        (List<Int32>, int32_list_single_item),
        (List<Int32>, int32_list_multi_item),
        (List<Int64>, int64_list_empty),
        (List<Int64>, int64_list_single_item),
        (List<Int64>, int64_list_multi_item),
        (List<bool>, bool_list_empty),
        (List<bool>, bool_list_single_item),
        (List<bool>, bool_list_multi_item),
        (List<double>, double_list_empty),
        (List<double>, double_list_single_item),
        (List<double>, double_list_multi_item),
        (List<CodegenEchoSubMessage>, message_list_empty),
        (List<CodegenEchoSubMessage>, message_list_single_item),
        (List<CodegenEchoSubMessage>, message_list_multi_item),
        (List<std::string>, string_list_empty),
        (List<std::string>, string_list_single_item),
        (List<std::string>, string_list_multi_item),
        (List<EnumValue>, enum_list_empty),
        (List<EnumValue>, enum_list_single_item),
        (List<EnumValue>, enum_list_multi_item),
        (String, null_string),
        (Int32, null_int32),
        (Int64, null_int64),
        (bool, null_bool),
        (double, null_double),
        (String, empty_string),
        (String, filled_string),
        (Int32, filled_int32),
        (Int64, filled_int64),
        (bool, filled_bool),
        (double, filled_double),
        (EnumValue, filled_enum));

MESSAGE(Rpc, (String, id), (String, payload), (String, http_key));

MESSAGE(GenericRpcMessageContainer, (Optional<Rpc>, rpc));

}  // namespace TavrinHttp
