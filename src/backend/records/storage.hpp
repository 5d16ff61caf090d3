#pragma once

#include "backend/wire/schema.hpp"

// Cloud storage. An object is addressed by collection, key and owner, and written against the version last seen.
namespace TavrinHttp {

MESSAGE(ReadStorageObjectId, (String, collection), (String, key), (String, user_id));

MESSAGE(ReadStorageObjectsRequest, (List<ReadStorageObjectId>, object_ids));

// `value` is the stored JSON text.
MESSAGE(StorageObject,
        (String, collection),
        (String, key),
        (String, user_id),
        (String, value),
        (String, version),
        (String, update_time));

MESSAGE(StorageObjects, (List<StorageObject>, objects));

// `version` is the one the writer expects to replace; absent when it knows none.
MESSAGE(WriteStorageObject, (String, collection), (String, key), (String, value), (String, version));

MESSAGE(WriteStorageObjectsRequest, (List<WriteStorageObject>, objects));

MESSAGE(StorageObjectAck, (String, collection), (String, key), (String, version), (String, user_id));

MESSAGE(StorageObjectAcks, (List<StorageObjectAck>, acks));

MESSAGE(DeleteStorageObjectId, (String, collection), (String, key));

MESSAGE(DeleteStorageObjectsRequest, (List<DeleteStorageObjectId>, object_ids));

}  // namespace TavrinHttp
