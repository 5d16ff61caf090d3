/*
 * Decides which record a level number is played with. ChooseLevel settles an id and a table from
 * the test flags and the saved easy turn, then checks the record found there. One that fails gives
 * way to a generated level: the cached text if it still reads well, or else a record with just an
 * id and a truck size. CacheGeneratedLevel stores the text that later calls find under the same
 * id. Choosing draws random numbers and may move the easy turn on, so two calls for one level can
 * differ.
 */
#include "puzzle/level/level_choice.hpp"

#include "engine/core/random.hpp"
#include "engine/platform/stores.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/save/save_keys.hpp"
#include "foundation/tables/json_manager.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "puzzle/level/scene_data.hpp"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kMainLevels = 139;

constexpr const char* kNextEasyLevelKey = "nextEasyLevel";
constexpr int kFirstEasyLevel = 15;
constexpr int kShortestEasyGap = 10;
constexpr int kLongestEasyGap = 14;
constexpr int kFirstEasyRecord = 51;
constexpr int kLastEasyRecord = 58;

// Both ends can come up: Draw(51, 58) asks Range for 51 to 59, whose upper end is left out.
int Draw(int lowest, int highest) { return Service<Random>().Range(lowest, highest + 1); }

/// The id of an easy record if this level is the next breather, which also sets the one after.
std::optional<int> TakeEasyTurn(int levelId) {
    Preferences& preferences = Service<Preferences>();
    if (!PreLoader::abTestsConfig->CarDiversity) return std::nullopt;
    if (levelId != preferences.GetInt(kNextEasyLevelKey, kFirstEasyLevel)) return std::nullopt;
    // With nothing saved, level 15 takes the first turn; a draw of 12 then stores 27. As the
    // stored number has moved on, asking again for level 15 gives no easy record.
    preferences.SetInt(kNextEasyLevelKey, levelId + Draw(kShortestEasyGap, kLongestEasyGap));
    return Draw(kFirstEasyRecord, kLastEasyRecord);
}

// Null means that the level is not an onboarding one. With both flags on, the simple table wins
// wherever the two ranges overlap, and the hard one serves just the levels beyond the simple
// count.
const TypeInfo* OnboardingTable(int levelId, const SceneData& settings) {
    const ABTestsConfig& flags = *PreLoader::abTestsConfig;
    if (flags.Onboarding && levelId <= settings.onboardingLevelsCount)
        return &SimpleOnboardingLevelInfoJsonData::Type();
    if (flags.OnboardingHard && levelId <= settings.hardOnboardingLevelsCount) {
        return &HardOnboardingLevelInfoJsonData::Type();
    }
    return nullptr;
}

bool IsVarietyLevel(int levelId, const SceneData& settings) {
    return PreLoader::abTestsConfig->CarDiversity && levelId <= settings.carDiversityLevelsCount;
}

// Keyed by the record id, not the level number: a level past the main ones that draws 12 shares
// the cached text of level 12.
std::string CacheKey(int sceneId) { return EDATA::LevelConfig + std::to_string(sceneId); }

// Gives nothing for text that is not valid JSON, so callers need no handler of their own for
// JsonError.
std::optional<LevelInfoJsonData> ReadGenerated(int sceneId, const std::string& text) {
    try {
        auto record = FromJson<LevelInfoAAA>(Json::Parse(text));
        const auto isEntry = [](const std::string& entry) { return LevelEntry::Parse(entry).has_value(); };
        // One entry that parses is enough here; the item ids are not looked up in the item table.
        if (!ParseTruckSize(record.car) || std::ranges::none_of(SplitText(record.item, ','), isEntry)) return {};
        // Whatever id the text carries is replaced, so the record matches the key it is stored
        // under.
        record.id = std::to_string(sceneId);
        return record;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

Int3 SizeToGenerate(int levelId, const SceneData& settings) {
    const auto ofLevel = [levelId](const std::string& list) {
        const std::vector<std::string> sizes = SplitText(list, ',');
        // Levels count from 1. With three sizes, level 2 takes the second, level 9 stays at the
        // third, and level 0 takes the first.
        return sizes[std::clamp(levelId, 1, static_cast<int>(sizes.size())) - 1];
    };
    std::string size;
    if (OnboardingTable(levelId, settings) != nullptr) {
        size = ofLevel(settings.carSizeOnboarding);
    } else if (IsVarietyLevel(levelId, settings)) {
        size = ofLevel(settings.carSizeDiversity);
    } else {
        const std::vector<std::string> sizes = SplitText(settings.carSize, ',');
        size = Service<Random>().Pick(sizes);
    }
    // A size that does not parse falls back to the scene's own.
    return ParseTruckSize(size).value_or(settings.Size());
}

/// The first entry of the record that does not name an item of the item table; empty when there is none. Such a level
/// would leave a hole in the truck that nothing can fill, and a large one, or a hard level's small one, keeps the load
/// below what it asks: the player could never get past it.
std::string UnknownEntry(const LevelInfoJsonData& record) {
    for (const std::string& text : SplitText(record.item, ',')) {
        // Empty pieces, as a trailing comma leaves, are no fault of the record.
        if (text.empty()) continue;
        const std::optional<LevelEntry> entry = LevelEntry::Parse(text);
        if (!entry || JsonManager::instance().GetJson<ItemConfigInfoJsonData>(entry->id) == nullptr) return text;
    }
    return {};
}

LevelInfoJsonData RecordWithoutTable(int levelId, int sceneId, const SceneData& settings) {
    // The cache comes first, so a generated level stays the same when played again and no new size
    // is drawn.
    if (const auto cached = ReadGenerated(sceneId, Service<SaveFile>().Load<std::string>(CacheKey(sceneId)))) {
        Log::Error("读取Cachegenerate随机Level (Read cache to generate random levels)");
        return *cached;
    }
    Log::Info("Trandor3D: Automatically generate random levels");
    const Int3 size = SizeToGenerate(levelId, settings);
    Log::Error("Random level xyz={}  {}  {}", size.x, size.y, size.z);
    LevelInfoJsonData record;
    record.id = std::to_string(sceneId);
    record.car = TruckSizeText(size);
    return record;
}

}  // namespace

LevelChoice ChooseLevel(int levelId, const SceneData& settings) {
    // Level 139 is the last with a record of its own number; from 140 on, each call draws one of
    // the 139 anew.
    int sceneId = levelId > kMainLevels ? Draw(1, kMainLevels) : levelId;
    const std::optional<int> easyId = TakeEasyTurn(levelId);
    const TypeInfo* table = OnboardingTable(levelId, settings);
    // Onboarding outranks the easy turn and keeps sceneId as it is. Otherwise an easy id replaces
    // it, and is looked up in the variety table even when the level is past the variety range.
    if (table == nullptr) {
        sceneId = easyId.value_or(sceneId);
        table = easyId || IsVarietyLevel(levelId, settings) ? &CarVarietyLevelData::Type() : &LevelInfoJsonData::Type();
    }

    const auto* record = JsonManager::instance().GetJson<LevelInfoJsonData>(sceneId, table->fullName);
    Log::Info("SceneDataInit    sceneId = {}  levelInfoJsonData={}", easyId.value_or(levelId),
              record != nullptr ? table->fullName : "");
    Log::Info("up to date");
    // Without item records nothing can be built or generated, which the start has said once.
    const bool hasItems = !GameplayController::instance().itemConfig.empty();
    // The branches that reject a record just log and drop out of the chain to the generated one
    // below. Without item records both item checks are skipped, since every entry would look
    // unknown.
    if (record != nullptr && !ParseTruckSize(record->car)) {
        Log::Error("Invalid truck size \"{}\" in level {}", record->car, sceneId);
    } else if (record != nullptr && hasItems && SplitText(record->item, ',') == std::vector<std::string>{""}) {
        Log::Error("Level {} of {} has no items: the level is generated instead", sceneId, table->fullName);
    } else if (const std::string unknown = record != nullptr && hasItems ? UnknownEntry(*record) : "";
               !unknown.empty()) {
        Log::Error("Invalid entry \"{}\" in level {}: the level is generated instead", unknown, sceneId);
    } else if (record != nullptr) {
        return {sceneId, table->fullName, *record};
    }
    // The table name stays empty, whereas a record from a table carries its table's name.
    return {sceneId, {}, RecordWithoutTable(levelId, sceneId, settings)};
}

std::optional<LevelInfoJsonData> CacheGeneratedLevel(int sceneId, const std::string& text) {
    auto record = ReadGenerated(sceneId, text);
    // Saved only once it has read back well, so unusable text leaves an earlier cached level in
    // place. The id must be the sceneId from ChooseLevel, or the next lookup misses it.
    if (record) Service<SaveFile>().Save(CacheKey(sceneId), text);
    return record;
}
