#pragma once

#include "backend/wire/schema.hpp"

// The running server: its matches, health and configuration, and the API explorer.
namespace Tavrin::Console {

MESSAGE(TavrinapiMatch,
        (bool, authoritative),
        (String, handler_name),
        (String, label),
        (String, match_id),
        (Int32, size),
        (Int32, tick_rate));

MESSAGE(ApiMatchList, (RecordList<TavrinapiMatch>, matches));

MESSAGE(RealtimeUserPresence,
        (bool, persistence),
        (String, session_id),
        (String, status),
        (String, user_id),
        (String, username));

MESSAGE(ConsoleMatchState, (RecordList<RealtimeUserPresence>, presences), (String, state), (Int64, tick));

// One node of the server.
MESSAGE(ConsoleStatusListStatus,
        (double, avg_input_kbs),
        (double, avg_latency_ms),
        (double, avg_output_kbs),
        (double, avg_rate_sec),
        (Int32, goroutine_count),
        (Int32, health),
        (Int32, match_count),
        (String, name),
        (Int32, presence_count),
        (Int32, session_count));

MESSAGE(ConsoleStatusList, (RecordList<ConsoleStatusListStatus>, nodes), (String, timestamp));

MESSAGE(ConfigWarning, (String, field), (String, message));

MESSAGE(ConsoleConfig, (String, config), (String, server_version), (RecordList<ConfigWarning>, warnings));

MESSAGE(ConsoleGetDeepLinkUrlResponse, (String, url));

MESSAGE(ConsoleApiEndpointDescriptor, (String, body_template), (String, method));

MESSAGE(ConsoleApiEndpointList,
        (RecordList<ConsoleApiEndpointDescriptor>, endpoints),
        (RecordList<ConsoleApiEndpointDescriptor>, rpc_endpoints));

MESSAGE(ConsoleCallApiEndpointRequest, (String, body), (String, rpc_method), (String, user_id));

MESSAGE(ConsoleCallApiEndpointResponse, (String, body), (String, error_message));

MESSAGE(ProtobufAny, (String, type_url), (String, value));

// The shape of an error reply.
MESSAGE(GooglerpcStatus, (Int32, code), (RecordList<ProtobufAny>, details), (String, message));

}  // namespace Tavrin::Console
