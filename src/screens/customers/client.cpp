/*
 * Draws a random customer with cash and a level from the table, and can bring one back through the
 * preferences. RestoreOrSaveClient stores the customer it is given, unless AskForSavedClient was
 * called before: then it overwrites that customer with the stored values, once. The VIP flag is
 * not stored, so a restored customer keeps the one it came with.
 */
#include "screens/customers/client.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/stores.hpp"
#include "puzzle/level/level_records.hpp"

#include <map>

using namespace engine;

namespace {

constexpr int kHighestLevel = 138;
constexpr int kCashStep = 10;
constexpr int kFewestCashSteps = 8;
constexpr int kMostCashSteps = 12;
constexpr int kVipCashFactor = 5;

constexpr const char* kRestoreKey = "HomeDecoGetSavedClientData";
constexpr const char* kSavedCashKey = "SavedClientCashForHomeDeco";
constexpr const char* kSavedLevelKey = "SavedClientLevelForHomeDeco";
constexpr int kNoSavedLevel = -1;

struct Job {
    int level;
    int itemCount;
};

/// Drawing from these, rather than drawing ids until one has a record, ends even when none has.
std::vector<Job> JobsOnOffer() {
    std::map<std::string, int> itemCounts;
    for (const auto* record : JsonManager::instance().GetJsonAllList<LevelInfoJsonData>()) {
        itemCounts[record->id] = record->itemCount;
    }
    std::vector<Job> jobs;
    // Ids are compared as text, so a record whose id is not a plain number from 0 to 138 is never
    // offered.
    for (int level = 0; level <= kHighestLevel; ++level) {
        const auto found = itemCounts.find(std::to_string(level));
        if (found != itemCounts.end()) jobs.push_back({level, found->second});
    }
    return jobs;
}

void Restore(Client& client, const Preferences& preferences) {
    // A stored amount of 0 or less leaves the cash that was drawn.
    if (const int cash = preferences.GetInt(kSavedCashKey); cash > 0) client.Cash = cash;
    const int level = preferences.GetInt(kSavedLevelKey, kNoSavedLevel);
    if (level == kNoSavedLevel) return;
    const auto* record = JsonManager::instance().GetJson<LevelInfoJsonData>(level);
    // Level and item count change together or not at all, so they cannot come from different
    // records.
    if (record == nullptr) return;
    client.Level = level;
    client.ItemCount = record->itemCount;
    Log::Info("{:e<42}{}", "", level);
}

}  // namespace

Client DrawClient(bool isVip) {
    auto& random = Service<Random>();
    // Nine steps make 90, or 450 for a VIP.
    Client client{.IsVIP = isVip, .Cash = random.Range(kFewestCashSteps, kMostCashSteps + 1) * kCashStep};
    if (isVip) client.Cash *= kVipCashFactor;

    const std::vector<Job> jobs = JobsOnOffer();
    if (jobs.empty()) {
        Log::Error("The level table holds no level that a customer could offer");
        // This customer has cash, but its level and item count are still the defaults.
        return client;
    }
    const Job& job = random.Pick(jobs);
    client.Level = job.level;
    client.ItemCount = job.itemCount;
    return client;
}

void RestoreOrSaveClient(Client& client) {
    auto& preferences = Service<Preferences>();
    if (preferences.GetInt(kRestoreKey) == 1) {
        Restore(client, preferences);
        // Clearing the request makes the next call save again.
        preferences.SetInt(kRestoreKey, 0);
    } else {
        preferences.SetInt(kSavedCashKey, client.Cash);
        preferences.SetInt(kSavedLevelKey, client.Level);
        Log::Info("{:-<32}{}", "", client.Level);
    }
}

void AskForSavedClient() { Service<Preferences>().SetInt(kRestoreKey, 1); }
