#include "foundation/save/progress.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/saturate.hpp"
#include "engine/platform/stores.hpp"
#include "foundation/save/save_keys.hpp"

#include <algorithm>

using namespace engine;

namespace Progress {
namespace {

/// Far beyond any player, and low enough that arithmetic on a level number cannot overflow.
constexpr int kHighestLevel = 1'000'000;

int LoadLevel(const char* key) { return std::clamp(Service<SaveFile>().Load(key, 1), 1, kHighestLevel); }

}  // namespace

int Level() { return LoadLevel(EDATA::Level); }
void SetLevel(int level) { Service<SaveFile>().Save(EDATA::Level, level); }
int CompleteLevel() { return LoadLevel(EDATA::CompleteLevel); }
void SetCompleteLevel(int level) { Service<SaveFile>().Save(EDATA::CompleteLevel, level); }
int Gold() { return Service<SaveFile>().Load(EDATA::Gold, 0); }
void AddGold(int amount) { Service<SaveFile>().Save(EDATA::Gold, SaturatingAdd(Gold(), amount)); }

}  // namespace Progress
