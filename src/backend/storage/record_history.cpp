/*
 * Keeps two bounded lists of value digests, oldest first, beside the one digest of the last seen
 * version. A send enters its value in both lists; a refusal takes it out of the unanswered one
 * only, so it stays known.
 */
#include "backend/storage/record_history.hpp"

#include <algorithm>

namespace Zarnik::Tavrin::Storage {
namespace {

constexpr std::size_t kMostDigests = 32;

std::int64_t Digest(std::string_view value) { return static_cast<std::int64_t>(std::hash<std::string_view>()(value)); }

}  // namespace

void RecordHistory::NoteKnown(std::string_view value) {
    if (Knows(value)) return;
    // A 33rd distinct digest pushes out the oldest, whose value then counts as news again.
    if (knownDigests.size() >= kMostDigests) knownDigests.erase(knownDigests.begin());
    knownDigests.push_back(Digest(value));
}

bool RecordHistory::NoteSent(std::string_view value) {
    NoteKnown(value);
    // A value sent twice is listed once; the false warns that a refusal of this write would not
    // speak for the earlier one.
    if (std::ranges::count(unansweredDigests, Digest(value)) > 0) return false;
    if (unansweredDigests.size() >= kMostDigests) unansweredDigests.erase(unansweredDigests.begin());
    unansweredDigests.push_back(Digest(value));
    return true;
}

void RecordHistory::NoteRefused(std::string_view value) { std::erase(unansweredDigests, Digest(value)); }

bool RecordHistory::Knows(std::string_view value) const { return std::ranges::count(knownDigests, Digest(value)) > 0; }

bool RecordHistory::CloudHolds(std::string_view value) const { return seenDigest == Digest(value); }

bool RecordHistory::MayHaveReachedCloud(std::string_view value) const {
    return CloudHolds(value) || std::ranges::count(unansweredDigests, Digest(value)) > 0;
}

void RecordHistory::NoteSeen(bool exists, std::string_view value) {
    seenDigest = exists ? std::optional(Digest(value)) : std::nullopt;
    NoteKnown(value);
}

}  // namespace Zarnik::Tavrin::Storage
