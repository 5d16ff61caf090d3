/*
 * Reads and writes the save file's counters through `SaveFile` at each call, keeping no copy in
 * memory. Ranges are applied on reading, while the two level setters store what they are given.
 * Gold from a reward waits in its own key through `OweGold`, and `PayGoldOwed` later moves it into
 * the balance.
 */
#include "foundation/save/progress.hpp"

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/saturate.hpp"
#include "engine/platform/stores.hpp"
#include "foundation/save/save_keys.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

using namespace engine;

namespace Progress {
namespace {

/// Far beyond any player, and low enough that arithmetic on a level number cannot overflow.
constexpr int kHighestLevel = 1'000'000;

/// The stored number, brought into range with a warning when it has been damaged.
int LoadWithin(const char* key, int fallback, int least, int most) {
    const auto& save = Service<SaveFile>();
    const int stored = save.Load(key, fallback);
    const int kept = std::clamp(stored, least, most);
    if (kept != stored) save.WarnOfValue(key, fmt::format("is out of range ({}), and reads as {}", stored, kept));
    return kept;
}

// A stored 0 reads as 1, and a stored 2,000,000 as 1,000,000.
int LoadLevel(const char* key) { return LoadWithin(key, 1, 1, kHighestLevel); }

}  // namespace

int Level() { return LoadLevel(EDATA::Level); }
void SetLevel(int level) { Service<SaveFile>().Save(EDATA::Level, level); }
int CompleteLevel() { return LoadLevel(EDATA::CompleteLevel); }
void SetCompleteLevel(int level) { Service<SaveFile>().Save(EDATA::CompleteLevel, level); }
void BringCounterInLine() {
    const int level = Level();
    const int counter = CompleteLevel();
    // Only a counter that is behind moves: level 12 with counter 9 stores 12, while a counter of
    // 15 stays.
    if (counter >= level) return;
    Log::Warning(R"("{}" {} is ahead of "{}" {}, which now follows it)", EDATA::Level, level, EDATA::CompleteLevel,
                 counter);
    SetCompleteLevel(level);
}

int Gold() { return LoadWithin(EDATA::Gold, 0, 0, std::numeric_limits<int>::max()); }
void AddGold(int amount) { Service<SaveFile>().Save(EDATA::Gold, SaturatingAdd(Gold(), amount)); }

int GoldOwed() { return LoadWithin(EDATA::GoldOwed, 0, 0, std::numeric_limits<int>::max()); }

void OweGold(int amount) {
    // Zero and negative amounts are ignored, so the debt never shrinks here.
    if (amount > 0) Service<SaveFile>().Save(EDATA::GoldOwed, SaturatingAdd(GoldOwed(), amount));
}

// With 200 in the balance and 50 owed, it stores 250, drops the debt and returns 50.
int PayGoldOwed() {
    const int owed = GoldOwed();
    if (owed > 0) AddGold(owed);
    Service<SaveFile>().DeleteKey(EDATA::GoldOwed);
    return owed;
}

}  // namespace Progress
