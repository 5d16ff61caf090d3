/*
 * Builds small levels and walks the puzzle scene from its launch to the end screen. Entries made
 * by `Block` and `FixedBlock` go into `ProvideLevel`, which replaces the level table before a
 * launch; `LaunchPuzzle` then starts the scene, and `Play` or `TakeJob` brings it to a playable
 * level.
 */
#include "scenarios/puzzle_scenario.hpp"

#include "foundation/boot/pre_loader.hpp"
#include "puzzle/game/game_config.hpp"
#include "screens/hud/main_ui.hpp"

using namespace engine;

namespace playtest {
namespace {

std::string TableAddress(std::string_view name) {
    return fmt::format("{}{}.txt", GameConfig::levelDesignDataPath, name);
}

// Takes the first item whose three sides match in this order, without trying turns. `count` must
// equal the volume, which rules out shapes with gaps: a 2 by 1 by 1 block needs a count of 2.
std::string BlockId(Int3 size) {
    const Json table = Json::Parse(Files::Read(TableAddress("ItemConfigInfoJsonData")).value());
    for (const auto& item : FromJson<std::vector<ItemConfigInfoJsonData>>(table)) {
        if (Int3(item.width, item.hight, item.length) == size && item.count == size.x * size.y * size.z) return item.id;
    }
    throw std::invalid_argument("no item is a block of " + TruckSizeText(size));
}

}  // namespace

// The copies differ only in their id, counted from 1, so that with `copies` of 2 there is a level
// 2 to go on to.
void PuzzleScenario::ProvideLevel(std::string_view size, std::initializer_list<std::string> entries, int copies) {
    LevelInfoJsonData level;
    level.car = size;
    level.itemCount = static_cast<int>(entries.size());
    for (const std::string& entry : entries) level.item += (level.item.empty() ? "" : ",") + entry;
    std::vector<LevelInfoJsonData> table(copies, level);
    for (int index = 0; index < copies; ++index) table[index].id = std::to_string(index + 1);
    Provide(TableAddress("LevelInfoJsonData"), ToJson(table).Dump());
}

void PuzzleScenario::LaunchPuzzle(std::string_view flags) {
    Configure(fmt::format(R"({{"ABTestsConfig": {{{}}}}})", flags));
    Launch("mainScene");
}

void PuzzleScenario::WaitForOffer() {
    WaitUntil([] { return FindControl("ClientManager.SelectClient").has_value(); }, "a customer");
}

void PuzzleScenario::Play(int level, std::string_view flags) {
    // The comma is added only when there are flags, as a trailing one is not valid JSON.
    LaunchPuzzle(fmt::format(R"("ClientFeature": false{}{})", flags.empty() ? "" : ", ", flags));
    Run(fmt::format("save Level {}", level));
    Hand().WaitUntilPlayable();
}

void PuzzleScenario::TakeJob() {
    Click("ClientManager.SelectClient");
    Hand().WaitUntilPlayable();
}

void PuzzleScenario::WinLevel() {
    Hand().WaitUntilPlayable();
    Hand().Solve();
    WaitUntil([] { return !Find<MainUi>()->IsPlaying(); }, "the level to end");
}

void PuzzleScenario::LeaveEndScreen() {
    Click(PreLoader::abTestsConfig->OldLevelEnd ? "MainUi.oldEndGameInfo.btnGo" : "MainUi.endGameInfo.btnGo");
}

std::string PuzzleScenario::Block(int width, int height, int length) {
    return LevelEntry{BlockId({width, height, length})}.ToString();
}

std::string PuzzleScenario::FixedBlock(Int3 size, Int3 cell, int spin) {
    return LevelEntry{BlockId(size), cell, spin, 1}.ToString();
}

}  // namespace playtest
