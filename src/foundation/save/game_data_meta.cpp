/*
 * Changes the save record's values within their limits and stores them. A load first passes
 * through `BringIntoRange`, so the setters and getters can count on lists of full length and
 * indices that fit. Most setters change a field and then call `Save`, whose completion refreshes
 * the inspector. Gold is the exception: its balance lives in `Progress`, and the record only
 * passes amounts on.
 */
#include "foundation/save/game_data_meta.hpp"

#include "engine/core/log.hpp"
#include "engine/core/saturate.hpp"
#include "foundation/save/data_inspector.hpp"
#include "foundation/save/progress.hpp"

#include <fmt/ranges.h>

#include <algorithm>
#include <string_view>
#include <vector>

using namespace engine;

namespace {

/// Beyond any player's reach, and low enough that an income or a rank computed from it cannot overflow.
constexpr int kHighestCount = 1'000'000;

// Taking 5 from a count of 3 leaves 0, and a sum too large for an int stops at its limit.
void AddNotBelowZero(int& count, int amount) { count = std::max(0, SaturatingAdd(count, amount)); }

// `keep` lies just below the lowest valid value and is skipped silently. For furniture it is -2:
// -1 to 11 are stored, while -3 and 12 are logged and change nothing.
void SetIfValid(int& field, int value, int keep, int highest, std::string_view complaint) {
    if (value > keep && value <= highest) {
        field = value;
    } else if (value != keep) {
        Log::Write(LogLevel::Info, complaint);
    }
}

}  // namespace

DESCRIBE(GameDataMeta) {
    FIELDS(currentlevel, coins, stars, booster1Count, booster2Count, booster3Count, maxLives, currentLives,
           dateWhenNeededAlife, pastRank, leaderboardScore, furnitureCurrentIndex, roomCurrentIndex, homeCurrentIndex,
           furniturePositions, lastusageTime, availableFurniture, petBought, unlockedCustomizanlesInRoom,
           currentCustomizable);
    INJECTED(_dataInspetcor);
}

// The inspector comes last, because it copies the corrected fields and also reads the gold from
// `Progress`.
void GameDataMeta::OnLoaded() {
    BringIntoRange();
    // The record is loaded once a run, before any scene reads the save file.
    Progress::BringCounterInLine();
    Log::Info("game data loaded");
    _dataInspetcor->UpdateData();
}

void GameDataMeta::OnSaved() {
    Log::Info("game data saved");
    _dataInspetcor->UpdateData();
}

void GameDataMeta::BringIntoRange() {
    std::vector<std::string_view> changed;
    const auto keepWithin = [&](int& field, int least, int most, std::string_view name) {
        if (field >= least && field <= most) return;
        field = std::clamp(field, least, most);
        changed.push_back(name);
    };
    // A list that is too long loses its end; one that is too short is filled up with zeros or
    // false.
    const auto keepSize = [&](auto& list, std::size_t size, std::string_view name) {
        if (list.size() == size) return;
        list.resize(size);
        changed.push_back(name);
    };
    keepSize(furniturePositions, kFurniturePerRoom, "furniturePositions");
    keepSize(unlockedCustomizanlesInRoom, kVariants, "unlockedCustomizanlesInRoom");
    keepWithin(furnitureCurrentIndex, -1, kFurniturePerRoom - 1, "furnitureCurrentIndex");
    keepWithin(roomCurrentIndex, 0, kRoomsPerHome - 1, "roomCurrentIndex");
    keepWithin(currentCustomizable, 0, kVariants - 1, "currentCustomizable");
    keepWithin(homeCurrentIndex, 0, kHighestCount, "homeCurrentIndex");
    keepWithin(booster1Count, 0, kHighestCount, "booster1Count");
    keepWithin(booster2Count, 0, kHighestCount, "booster2Count");
    keepWithin(booster3Count, 0, kHighestCount, "booster3Count");
    keepWithin(availableFurniture, 0, kHighestCount, "availableFurniture");
    keepWithin(leaderboardScore, 0, kHighestCount, "leaderboardScore");
    keepWithin(currentlevel, 1, kHighestCount, "currentlevel");
    keepWithin(pastRank, 1, kHighestCount, "pastRank");
    keepWithin(maxLives, 1, kHighestCount, "maxLives");
    // Must follow the check of `maxLives`, which is the upper bound here. A stored maximum of 0
    // becomes 1, and 5 current lives then become 1.
    keepWithin(currentLives, 0, maxLives, "currentLives");
    if (!changed.empty()) {
        Log::Warning("[DATA] GameDataMeta held values out of range, which now are at their nearest: {}",
                     fmt::join(changed, ", "));
    }
}

void GameDataMeta::AdvanceLevel() {
    currentlevel = SaturatingAdd(currentlevel, 1);
    Save();
}

void GameDataMeta::AddCoins(int amount) {
    coins = SaturatingAdd(coins, amount);
    Progress::AddGold(amount);
    Save();
}

int GameDataMeta::GetCoins() const { return Progress::Gold(); }

void GameDataMeta::AddStars(int amount) {
    stars = SaturatingAdd(stars, amount);
    Save();
}

// Any other type leaves the three counts alone but still saves.
void GameDataMeta::AddBoosters(int type, int amount) {
    if (type == 1) AddNotBelowZero(booster1Count, amount);
    if (type == 2) AddNotBelowZero(booster2Count, amount);
    if (type == 3) AddNotBelowZero(booster3Count, amount);
    Save();
}

// The floor is applied before the cap: with a maximum of 5, adding 3 to 4 gives 5, and taking 6
// gives 0.
void GameDataMeta::AddLives(int val) {
    AddNotBelowZero(currentLives, val);
    currentLives = std::min(currentLives, maxLives);
    Save();
}

void GameDataMeta::SetDateWhenNeededAlife(DateTime val) {
    Log::Info("date:{}", val.ToString());
    dateWhenNeededAlife = val;
    Save();
}

void GameDataMeta::SaveLeaderBoardRank(int rank) {
    pastRank = rank;
    Save();
}

void GameDataMeta::SaveLeaderBoardScore(int score) {
    leaderboardScore = score;
    Save();
}

// Each value is judged on its own, so an invalid one does not stop the others, and one save covers
// all three. The arguments -1, 1, -1 clear the furniture, choose room 1 and keep the home.
void GameDataMeta::SetHomeDecoVars(int furniture, int room, int home) {
    SetIfValid(furnitureCurrentIndex, furniture, kKeepFurniture, kFurniturePerRoom - 1, "Furniture value invalid");
    SetIfValid(roomCurrentIndex, room, kKeep, kRoomsPerHome - 1, "room value invalid");
    SetIfValid(homeCurrentIndex, home, kKeep, std::numeric_limits<int>::max(), "home value invalid");
    Save();
}

void GameDataMeta::ResetIncomeTime() {
    lastusageTime = DateTime::Now();
    Save();
}

int GameDataMeta::GetFurniturePos(int index) const {
    // Only an index past the end is answered with -1; a negative one reaches `at`, which throws.
    if (index < kFurniturePerRoom) return furniturePositions.at(index);
    Log::Error("furnitureIndex>=12");
    return -1;
}

void GameDataMeta::SetFurniturePos(int furnitureIndex, int posIndex) {
    furniturePositions.at(furnitureIndex) = posIndex;
    Save();
}

// Fills the list with zeros instead of emptying it, since `at` needs all the slots to exist.
void GameDataMeta::ClearFurniturePos() { furniturePositions.assign(kFurniturePerRoom, 0); }

void GameDataMeta::EditAvailableFurniture(int value) {
    AddNotBelowZero(availableFurniture, value);
    Save();
}

void GameDataMeta::SetPetFlag(bool flag) {
    petBought = flag;
    Save();
}

// Variant 0 is unlocked and chosen from the start. The save comes after that, as
// `UnlockCustomizable` does none itself.
void GameDataMeta::ResetCustomizablesInRoom() {
    unlockedCustomizanlesInRoom.assign(kVariants, false);
    UnlockCustomizable(0);
    Save();
}

// Unlocking also chooses the variant. `at` throws before the choice is written, so a bad index
// changes neither.
void GameDataMeta::UnlockCustomizable(int index) {
    unlockedCustomizanlesInRoom.at(index) = true;
    currentCustomizable = index;
}

void GameDataMeta::ChangeCurrentCustomizable(int index) {
    // Checked by hand, because no list is accessed here that would throw for a bad index.
    if (index < 0 || index >= kVariants) throw std::out_of_range("There is no such furniture variant");
    currentCustomizable = index;
    Save();
}
