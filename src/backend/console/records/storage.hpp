#pragma once

#include "backend/wire/schema.hpp"

// Browsing, editing and sampling cloud storage.
namespace Tavrin::Console {

MESSAGE(ApiStorageObject,
        (String, collection),
        (String, create_time),
        (String, key),
        (Int32, permission_read),
        (Int32, permission_write),
        (String, update_time),
        (String, user_id),
        (String, value),
        (String, version));

MESSAGE(ConsoleStorageList, (String, next_cursor), (RecordList<ApiStorageObject>, objects), (Int32, total_count));

MESSAGE(ConsoleWriteStorageObjectRequest,
        (String, collection),
        (String, key),
        (Int32, permission_read),
        (Int32, permission_write),
        (String, user_id),
        (String, value),
        (String, version));

MESSAGE(ApiStorageObjectAck, (String, collection), (String, key), (String, user_id), (String, version));

MESSAGE(ConsoleStorageCollectionsList, (List<String>, collections));

MESSAGE(ConsoleStorageDataRequest,
        (String, collection_name),
        (String, key_name),
        (Int64, min_update_epoch_seconds),
        (Int32, num_objects));

// Each sampled object as JSON text, by its owner.
MESSAGE(ConsoleStorageDataResponse, (Int32, total_objects_matching), (Map<String>, user_id_to_storage_json));

}  // namespace Tavrin::Console
