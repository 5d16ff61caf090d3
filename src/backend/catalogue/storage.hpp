/*
 * Declares the messages that read, list, write and delete stored objects. Batches go in as lists
 * of objects or ids, and writes are answered by acknowledgements with a version instead of the
 * full objects.
 */
#pragma once

#include "backend/wire/schema.hpp"

// Cloud storage. An object is addressed by collection, key and owner.
namespace Tavrin {

MESSAGE(ApiReadStorageObjectId, (String, collection), (String, key), (String, user_id));

// POST /v2/storage
MESSAGE(ApiReadStorageObjectsRequest, (RecordList<ApiReadStorageObjectId>, object_ids));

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

// Has no cursor, unlike ApiStorageObjectList, because it answers for ids that the caller named.
MESSAGE(ApiStorageObjects, (RecordList<ApiStorageObject>, objects));

// The reply of GET /v2/storage/{collection}
// and of GET /v2/storage/{collection}/{userId}
MESSAGE(ApiStorageObjectList, (String, cursor), (RecordList<ApiStorageObject>, objects));

// Has no owner and no times, so an ApiStorageObject that was read cannot be sent back as it is.
MESSAGE(ApiWriteStorageObject,
        (String, collection),
        (String, key),
        (Int32, permission_read),
        (Int32, permission_write),
        (String, value),
        (String, version));

// PUT /v2/storage
MESSAGE(ApiWriteStorageObjectsRequest, (RecordList<ApiWriteStorageObject>, objects));

// Brings the version of the object, which a later write or delete can send along without reading
// the object again.
MESSAGE(ApiStorageObjectAck, (String, collection), (String, key), (String, user_id), (String, version));

MESSAGE(ApiStorageObjectAcks, (RecordList<ApiStorageObjectAck>, acks));

MESSAGE(ApiDeleteStorageObjectId, (String, collection), (String, key), (String, version));

// PUT /v2/storage/delete
MESSAGE(ApiDeleteStorageObjectsRequest, (RecordList<ApiDeleteStorageObjectId>, object_ids));

}  // namespace Tavrin
