// Damaged saves, configuration and level tables: each is named in the log, the game still reaches and wins a level,
// and what could still be read is kept.

#include "engine/platform/files.hpp"
#include "foundation/save/game_data_meta.hpp"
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

    static const GameDataMeta& Record() {
        return dynamic_cast<GameDataMeta&>(*LiveInstances(GameDataMeta::Type()).at(0));
    }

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

    /// Whether a warning or an error of the log contains the text; an error is taken.
    bool Complained(std::string_view text) { return Log().TakeErrors(text) > 0 || Log().Contains(text); }
};

TEST_F(BadFiles, StoredValuesOfTheWrongKindOrOutOfRangeAreNamedAndTheRestIsKept) {
    struct Damage {
        const char* command;
        const char* complaint;
    };
    const Damage damages[] = {
        {"save Level \"x\"", R"("Level" is of another type)"},
        {"save CompleteLevel 99999999", R"("CompleteLevel" is out of range (99999999), and reads as 1000000)"},
        {"save Gold -50", R"("Gold" is out of range (-50), and reads as 0)"},
        {"save Shop.Amount.icecream [1]", R"("Shop.Amount.icecream" is of another type)"},
        {"save tutorial_ItemDrag 3", R"("tutorial_ItemDrag" is of another type)"},
        {"pref opt.SFX \"loud\"", R"("opt.SFX" is no whole number of the usual size, and reads as 1)"},
        {"pref Brelkit_GameCount 1e300", R"("Brelkit_GameCount" is no whole number)"},
        {"pref WeeklyLBTime 7", R"("WeeklyLBTime" is no text, and reads as "")"},
    };
    Launch();
    for (const Damage& damage : damages) Run(damage.command);
    Run(R"(pref GameDataMeta "{\"stars\":7,\"booster2Count\":3,\"currentLives\":9}")");
    PlayFromTheMenu();

    for (const Damage& damage : damages) EXPECT_TRUE(Complained(damage.complaint)) << damage.command;
    EXPECT_TRUE(Complained("GameDataMeta held values out of range, which now are at their nearest: currentLives"));
    EXPECT_EQ(std::pair(Record().stars >= 7, Record().booster2Count), std::pair(true, 3));
    EXPECT_EQ(Run("stats").At("exceptions").AsInt(), 0);
}

TEST_F(BadFiles, TheRaceCountsOnFromTheHighestStoredLevelWithoutOverflow) {
    Launch();
    Run(fmt::format("pref PlayerLevel {}", std::numeric_limits<int>::max()));
    WaitForScene("MainMenu");
    Click("menu.rank");
    Wait(2);
    EXPECT_EQ(Run("get PlayerInfo").At("objects").Items().at(0).At("playerLevel").AsInt(),
              std::numeric_limits<int>::max());
}

TEST_F(BadFiles, ARecordWithAFlippedByteKeepsWhatCanStillBeRead) {
    Launch();
    Run(R"(pref GameDataMeta "{\"stars\":7,\"booster1Count\":4,\"booster2Count\":3}")");
    Run("save Gold 321");
    Wait(1);
    Quit();
    const std::string database = DataFolder() + "/save.db";
    std::string file = Files::Read(database).value();
    const std::size_t at = file.find("booster1Count");
    ASSERT_NE(at, std::string::npos);
    file[at + 2] = static_cast<char>(file[at + 2] ^ 0x80);
    Files::Write(database, file);

    Launch();
    PlayFromTheMenu();
    EXPECT_EQ(Log().TakeErrors(R"("GameDataMeta" is damaged, and is read as far as it can be)"), 1);
    EXPECT_EQ(Log().TakeErrors("GameDataMeta json parse error\nbo?ster1Count: GameDataMeta has no such field"), 1);
    EXPECT_EQ(std::pair(Record().stars >= 7, Record().booster2Count), std::pair(true, 3));
    EXPECT_GE(Progress::Gold(), 321);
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
