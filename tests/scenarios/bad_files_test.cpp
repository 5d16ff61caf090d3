// Damaged configuration and level tables: each is named in the log, the game still reaches and wins a level, and what
// could still be read is kept. Damaged saves have a table of their own.

#include "engine/platform/files.hpp"
#include "foundation/save/progress.hpp"
#include "scenarios/puzzle_scenario.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <ranges>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace playtest {
namespace {

constexpr const char* kTables = "Assets/_Game/Content/LevelDesignData/";

class BadFiles : public PuzzleScenario {
protected:
    BadFiles() { UsePreset("full"); }

    /// Wins the first level from the menu and comes back to it, then looks in on the race and the home.
    void PlayFromTheMenu() {
        WaitForScene("MainMenu");
        Click("HomeNavBarScreen.OnClickLoadGameScene");
        TakeJob();
        WinLevel();
        Click("LevelPass.OnClickNextLevel");
        WaitForScene("MainMenu");
        EXPECT_EQ(Progress::Level(), 2);
        Click("menu.rank");
        Wait(3);
        Click("menu.home");
        Click("HomeNavBarScreen.OnClickLoadHomeDecorationScene");
        WaitForScene("HomeDecoration");
    }
};

TEST_F(BadFiles, TheRaceCountsOnFromTheHighestStoredLevelWithoutOverflow) {
    Launch();
    Run(fmt::format("pref PlayerLevel {}", std::numeric_limits<int>::max()));
    WaitForScene("MainMenu");
    Click("menu.rank");
    Wait(2);
    EXPECT_EQ(Run("get PlayerInfo").At("objects").Items().at(0).At("playerLevel").AsInt(),
              std::numeric_limits<int>::max());
}

TEST_F(BadFiles, ADamagedPresetLeavesTheDefaults) {
    // A folder laid out as an installed game's, so that its preset is the one a player never chose.
    const fs::path installed = fs::path(DataFolder()) / "installed";
    fs::create_directories(installed / "Assets");
    fs::create_directories(installed / "config");
    for (const auto& entry : fs::directory_iterator(options.launch.host.assetFolder))
        fs::create_symlink(fs::absolute(entry.path()), installed / "Assets" / entry.path().filename());
    options.launch.host.assetFolder = installed / "Assets";
    options.launch.host.configPath.clear();

    const std::string whole = Files::Read("config/full.json").value();
    std::string flipped = whole;
    flipped[flipped.find("GameMeta")] ^= 0x80;
    for (const std::string& text : {whole.substr(0, whole.size() / 2), flipped, std::string("\x00\xff", 2)}) {
        Files::Write(installed / "config/full.json", text);
        Launch();
        WaitForScene("mainScene");
        EXPECT_EQ(Log().TakeErrors("is no JSON object, and the game runs on its defaults"), 1);
        TakeJob();
        WinLevel();
        Quit();
    }
}

using EmptyTables = PuzzleScenario;

// The level is made by the generator instead, and can be won.
TEST_F(EmptyTables, ALevelWithoutItemsIsNamedAndGenerated) {
    ProvideLevel("3_3_6", {}, 3);
    Play();
    WinLevel();
    EXPECT_EQ(Log().TakeErrors("Level 1 of LevelInfoJsonData has no items: the level is generated instead"), 1);
    for (const char* text : {"Random level xyz=", " ok", "Scenes full end"}) Log().TakeErrors(text);
}

// Nothing can be packed, and each level is an empty truck that the player finishes as it stands, with one line for
// each start of the puzzle.
TEST_F(EmptyTables, WithoutItemsEachLevelCanBeFinishedAsItStands) {
    for (const char* table : {"", "[]"}) {
        Provide(fmt::format("{}ItemConfigInfoJsonData.txt", kTables), table);
        Play();
        for (int level = 1; level <= 3; ++level) {
            Hand().WaitUntilPlayable();
            Click("MainUi.gameInfo.nextBtn");
            LeaveEndScreen();
        }
        WaitUntil([] { return Progress::Level() == 4; }, "three levels finished");
        Wait(60);
        EXPECT_EQ(Log().TakeErrors("There are no items to pack: every level is an empty truck"), 1) << table;
        EXPECT_EQ(Log().TakeErrors("No json data"), 1);
        Log().TakeErrors("Malformed json");
        Quit();
    }
}

// And so is a customer's, under the meta flow.
TEST_F(EmptyTables, WithoutItemsACustomersLevelCanBeFinishedAsItStands) {
    Provide(fmt::format("{}ItemConfigInfoJsonData.txt", kTables), "[]");
    UsePreset("full");
    Launch();
    WaitForScene("MainMenu");
    Click("HomeNavBarScreen.OnClickLoadGameScene");
    WaitForOffer();
    TakeJob();
    Wait(60);
    Click("UIGameManager.OnClickNextButton");
    Click("LevelPass.OnClickNextLevel");
    WaitForScene("MainMenu");
    EXPECT_EQ(Progress::Level(), 2);
    EXPECT_EQ(Log().TakeErrors("There are no items to pack: every level is an empty truck"), 1);
    EXPECT_EQ(Log().TakeErrors("No json data"), 1);
}

/// The table with a byte in its first row that is no text, an id in its second that is a number, and its last row cut
/// in two.
std::string Damage(const std::string& table) {
    std::vector<std::string> lines;
    for (const auto line : std::views::split(table, '\n')) lines.emplace_back(line.begin(), line.end());
    lines.at(1).at(lines[1].size() / 2) = '\xff';
    lines.at(2).replace(lines[2].find(R"("id":")"), 6, R"("id":7,"was":")");
    const auto last =
        std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) { return line.size() > 2; });
    last->resize(last->size() / 2);
    lines.erase(last.base(), lines.end());
    return fmt::format("{}", fmt::join(lines, "\n"));
}

class DamagedTable : public BadFiles, public testing::WithParamInterface<const char*> {};

// The tables are written one row a line, so a damaged one loses only the rows that it broke.
TEST_P(DamagedTable, LosesOnlyItsBrokenRows) {
    const std::string address = fmt::format("{}{}.txt", kTables, GetParam());
    Provide(address, Damage(Files::Read(address).value()));
    Launch();
    PlayFromTheMenu();
    EXPECT_EQ(Log().TakeErrors(fmt::format("Malformed json {}", address)), 1);
    EXPECT_EQ(Log().TakeErrors(fmt::format("of json {} is no row", address)), 2);
    EXPECT_EQ(Log().TakeErrors(fmt::format(R"(A row of json {} is skipped: id: expected a string, found a whole )"
                                           R"(number, in {{"id":7,"was")",
                                           address)),
              1);
    // A lost item or level is made by the generator, which logs its steps as errors.
    for (const char* text : {"Invalid entry", "Random level xyz=", " ok", "Scenes full end", "No json data"})
        Log().TakeErrors(text);
}

INSTANTIATE_TEST_SUITE_P(BadFiles, DamagedTable,
                         testing::Values("ItemConfigInfoJsonData", "LevelInfoJsonData",
                                         "SimpleOnboardingLevelInfoJsonData", "HardOnboardingLevelInfoJsonData",
                                         "CarVarietyLevelData"),
                         [](const testing::TestParamInfo<const char*>& table) { return std::string(table.param); });

}  // namespace
}  // namespace playtest
