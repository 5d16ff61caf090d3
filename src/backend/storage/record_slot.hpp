#pragma once

#include "backend/storage/server_base_data.hpp"

namespace Zarnik::Tavrin::Data {

/// The one place that holds the current instance of a record type. Queues and requests in flight hold the slot and
/// not the instance, so a replaced instance can never be uploaded or written back.
struct RecordSlot {
    Record record;
    /// It has announced a change that is not in its file yet.
    bool pending = false;
    /// Counts local saves, so that an acknowledgement can tell whether it is for the latest one.
    int saveCount = 0;
    /// The cloud has said, in this run, what it holds for the record, if anything.
    bool cloudAnswered = false;

    const std::string& Key() const { return record->Key(); }
};

using Slot = std::shared_ptr<RecordSlot>;
using Slots = std::vector<Slot>;

/// Takes a cloud copy that has won against the local one.
using ReplaceRecord = engine::Delegate<void(Record)>;

}  // namespace Zarnik::Tavrin::Data
