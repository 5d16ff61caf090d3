#pragma once

#include "engine/core/reflect.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zarnik::Tavrin::Storage {

/// What a version and a save time cannot tell about this device's copy of a record. Times alone would let a copy
/// that was only just made, from nothing, beat years of progress. It outlives the run, as the copy does.
struct RecordHistory {
    /// The text the record began with when it had no file, until the player first saves something else.
    std::optional<std::string> untouchedForm;
    /// The file went missing or bad after the cloud had got a copy, and that copy has not been fetched yet.
    bool fileLost = false;
    /// The account that the last seen version belongs to.
    std::string owner;
    /// Digests of the cloud values that are no news to the local copy: that of the last seen version, and those sent
    /// since, of which one may have been stored without an acknowledgement.
    std::vector<std::int64_t> knownDigests;
    /// The digest of the last seen version's value; none while the cloud is known to hold no object, or not known.
    std::optional<std::int64_t> seenDigest;
    /// Digests of the values sent since whose writes have had no answer, which the server may have stored. A write
    /// counts as unanswered from its start, since the run that sent it may end before the reply.
    std::vector<std::int64_t> unansweredDigests;

    void NoteKnown(std::string_view value);
    /// A write of `value` begins. False when an earlier one is unanswered still.
    bool NoteSent(std::string_view value);
    /// The server has answered that it did not store `value`, in a write that no unanswered one went before.
    void NoteRefused(std::string_view value);
    /// The cloud holds `value` under the version just seen, or no object at all.
    void NoteSeen(bool exists, std::string_view value);
    bool Knows(std::string_view value) const;
    /// The last seen version holds this value. A local copy that it does not hold was changed after that version and
    /// has not reached the cloud, for instance because the app was ended before the write.
    bool CloudHolds(std::string_view value) const;
    /// The cloud holds `value`, or may: the last seen version, or a write that has had no answer. Another device that
    /// replaced it there has read it first.
    bool MayHaveReachedCloud(std::string_view value) const;

    RECORD(RecordHistory, untouchedForm, fileLost, owner, knownDigests, seenDigest, unansweredDigests)
};

}  // namespace Zarnik::Tavrin::Storage
