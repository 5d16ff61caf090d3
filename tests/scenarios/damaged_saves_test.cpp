// Every way in which a saved game is known to come back damaged, as one table: each names the line that the game must
// log of it and what of the player must survive, and the game must then start, win a level and keep what it read.

#include "engine/platform/files.hpp"
#include "engine/platform/save_database.hpp"
#include "foundation/save/game_data_meta.hpp"
#include "foundation/save/progress.hpp"
#include "scenarios/puzzle_scenario.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace playtest {
namespace {

/// What the player had, as the next start reads it.
struct Holdings {
    int gold;
    int level;
    int counter;
    int stars;
    int boosters;

    friend bool operator==(const Holdings&, const Holdings&) = default;
    friend void PrintTo(const Holdings& held, std::ostream* out) {
        *out << fmt::format("gold {}, level {} of counter {}, stars {}, boosters {}", held.gold, held.level,
                            held.counter, held.stars, held.boosters);
    }
};

/// Beyond it a stored level reads as it.
constexpr int kHighestLevel = 1'000'000;
constexpr Holdings kEverything{321, 2, 2, 7, 3};
constexpr Holdings kNothing{0, 1, 1, 0, 0};
constexpr const char* kRecord = R"({"stars":7,"booster1Count":4,"booster2Count":3,"pastRank":99})";

/// The folder that the game was given, and what is in it.
struct Folder {
    std::string path;

    std::string Save() const { return path + "/save.db"; }
    std::string Log() const { return Save() + "-wal"; }
};

/// Neither the folder nor its save can be changed, not even by root while this lives.
class ReadOnly {
public:
    explicit ReadOnly(std::vector<std::string> paths) : _paths(std::move(paths)) { Set(true); }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;
    ~ReadOnly() { Set(false); }

    bool IsInForce() const { return _isInForce; }

private:
    void Set(bool readOnly) {
        _isInForce = true;
        for (const std::string& path : _paths) {
            chmod(path.c_str(), readOnly ? 0500 : 0700);
            const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
            int flags = 0;
            if (file < 0 || ioctl(file, FS_IOC_GETFLAGS, &flags) != 0) {
                _isInForce = _isInForce && getuid() != 0;
            } else {
                flags = readOnly ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
                _isInForce = _isInForce && (ioctl(file, FS_IOC_SETFLAGS, &flags) == 0 || getuid() != 0);
            }
            if (file >= 0) close(file);
        }
    }

    std::vector<std::string> _paths;
    bool _isInForce = false;
};

std::string Cut(const std::string& file, std::size_t bytes) {
    std::string content = Files::Read(file).value();
    return content.substr(0, content.size() - bytes);
}

/// Beyond the length of a path that SQLite takes.
std::string LongFolder(const std::string& root) {
    std::string folder = root;
    while (folder.size() < 600) folder += "/" + std::string(60, 'n');
    return folder;
}

struct DamagedSave {
    const char* name;
    /// Playtest commands on the player before the game quits, and what is done to its folder afterwards.
    std::vector<std::string> commands;
    void (*damage)(Folder& folder);
    /// Each once, as an error or a warning.
    std::vector<std::string> lines;
    Holdings survives;
    /// Whether the progress of the level played reaches the next start.
    bool canSave = true;
    /// Whether the folder and its save are read-only.
    bool isReadOnly = false;

    friend void PrintTo(const DamagedSave& damaged, std::ostream* out) { *out << damaged.name; }
};

void Untouched(Folder&) {}

const DamagedSave kDamages[] = {
    {"ValuesOfTheWrongKindOrOutOfRange",
     {"save CompleteLevel 99999999", "save Shop.Amount.icecream [1]", "save tutorial_ItemDrag 3",
      R"(pref opt.SFX "loud")", "pref Brelkit_GameCount 1e300", "pref WeeklyLBTime 7"},
     Untouched,
     {R"("CompleteLevel" is out of range (99999999), and reads as 1000000)",
      R"("Shop.Amount.icecream" is of another type)", R"("tutorial_ItemDrag" is of another type)",
      R"("opt.SFX" is no whole number of the usual size, and reads as 1)", R"("Brelkit_GameCount" is no whole number)",
      R"("WeeklyLBTime" is no text, and reads as "")"},
     {321, 2, kHighestLevel, 7, 3}},
    {"ALevelOfAnotherKind",
     {R"(save Level "x")", R"(save Gold -50)"},
     Untouched,
     {R"("Level" is of another type)", R"("Gold" is out of range (-50), and reads as 0)"},
     {0, 1, 2, 7, 3}},
    {"AFieldOfTheRecordOutOfRange",
     {R"(pref GameDataMeta "{\"stars\":7,\"booster2Count\":3,\"currentLives\":9}")"},
     Untouched,
     {"GameDataMeta held values out of range, which now are at their nearest: currentLives"},
     kEverything},
    {"AFlippedByteInTheRecord",
     {},
     [](Folder& folder) {
         std::string file = Files::Read(folder.Save()).value();
         const std::size_t at = file.find("booster1Count");
         file.at(at + 2) = static_cast<char>(file[at + 2] ^ 0x80);
         Files::Write(folder.Save(), file);
     },
     {R"("GameDataMeta" is damaged, and is read as far as it can be)",
      "GameDataMeta json parse error\nbo?ster1Count: GameDataMeta has no such field"},
     kEverything},
    {"AFieldOfTheRecordNested500Deep",
     {fmt::format(R"(pref GameDataMeta "{{\"stars\":7,\"booster1Count\":{}1{},\"booster2Count\":3}}")",
                  std::string(500, '['), std::string(500, ']'))},
     Untouched,
     {"GameDataMeta json parse error"},
     kEverything},
    {"ANulInTheRecord",
     {R"(pref GameDataMeta "{\"stars\":7,\"booster1Count\":\u00004,\"booster2Count\":3}")"},
     Untouched,
     {"GameDataMeta json parse error"},
     kEverything},
    {"TheRecordAsAnObjectAndNotItsText",
     {},
     [](Folder& folder) {
         SaveDatabase(folder.path).Write({{SaveDatabase::Table::Preferences, "GameDataMeta", kRecord}});
     },
     {R"("GameDataMeta" is stored as an object, not as its text)"},
     kEverything},
    {"ALevelAheadOfTheCounter",
     {"save CompleteLevel 1"},
     Untouched,
     {R"("Level" 2 is ahead of "CompleteLevel" 1, which now follows it)"},
     kEverything},
    {"APageScribbledOver",
     {},
     [](Folder& folder) {
         std::string file = Files::Read(folder.Save()).value();
         std::fill(file.begin() + 4096, file.end(), 'x');
         Files::Write(folder.Save(), file);
     },
     {"It was set aside as"},
     kNothing},
    {"TheLastPageCutOff",
     {},
     [](Folder& folder) { Files::Write(folder.Save(), Cut(folder.Save(), 4096)); },
     {"It was set aside as"},
     kEverything},
    {"NoFileButASetAsideOne",
     {},
     [](Folder& folder) { Files::Move(folder.Save(), folder.Save() + ".damaged-1"); },
     {"The saved game was missing"},
     kEverything},
    {"TheSaveIsAFolder",
     {},
     [](Folder& folder) {
         Files::Delete(folder.Save());
         Files::CreateFolder(folder.Save());
     },
     {"save.db is no file"},
     kNothing,
     false},
    {"TheLogIsAFolderBesideAGoodSave",
     {},
     [](Folder& folder) { Files::CreateFolder(folder.Log()); },
     {"save.db-wal is no file"},
     kEverything,
     false},
    {"AFolderTooLongForTheSave",
     {},
     [](Folder& folder) {
         const std::string deep = LongFolder(fs::path(folder.path).parent_path() / "deep");
         Files::CreateFolder(fs::path(deep).parent_path());
         Files::Move(folder.path, deep);
         folder.path = deep;
     },
     {"is longer than"},
     kNothing,
     false},
    {"AReadOnlyFolderHoldingADamagedSave",
     {},
     [](Folder& folder) { Files::Write(folder.Save(), Cut(folder.Save(), 4096)); },
     {"it cannot be set aside, nor can progress be saved for now"},
     kEverything,
     false,
     true},
};

class DamagedSaves : public PuzzleScenario, public testing::WithParamInterface<DamagedSave> {
protected:
    DamagedSaves() { Configure(R"({"ABTestsConfig": {"GameMeta": true, "ClientFeature": true}})"); }

    static Holdings Held() {
        const auto& record = dynamic_cast<GameDataMeta&>(*LiveInstances(GameDataMeta::Type()).at(0));
        return {Progress::Gold(), Progress::Level(), Progress::CompleteLevel(), record.stars, record.booster2Count};
    }

    void LaunchOn(const Folder& folder) {
        options.launch.host.dataFolder = folder.path;
        Launch();
        WaitForScene("MainMenu");
    }

    /// A player of a few levels, with a partial record.
    Folder Prepare(const DamagedSave& damaged) {
        Folder folder{DataFolder() + "/player"};
        options.launch.host.dataFolder = folder.path;
        Launch();
        for (const char* command : {"save Gold 321", "save Level 2", "save CompleteLevel 2", "pref Booster1Tutorial 1",
                                    "pref Booster2Tutorial 1", "pref Booster3Tutorial 1"})
            Run(command);
        Run(fmt::format("pref GameDataMeta {}", Json(kRecord).Dump()));
        Wait(1);
        // Before the game boots, which would read them.
        Launch();
        for (const std::string& command : damaged.commands) Run(command);
        Quit();
        damaged.damage(folder);
        return folder;
    }

    /// Whether a warning or an error of the log contains the text; errors are taken.
    int Complaints(std::string_view text) {
        const int errors = Log().TakeErrors(text);
        return errors > 0 ? errors
                          : static_cast<int>(std::ranges::count_if(Log().Lines(), [&](const std::string& line) {
                                return line.find(text) != std::string::npos;
                            }));
    }

    void ExpectTheLines(const DamagedSave& damaged) {
        for (const std::string& line : damaged.lines) EXPECT_EQ(Complaints(line), 1) << line;
    }
};

TEST_P(DamagedSaves, AreNamedOnceAndLeaveAGameThatPlaysOnWhatCouldBeRead) {
    const DamagedSave& damaged = GetParam();
    const Folder folder = Prepare(damaged);
    std::optional<std::string> file;
    std::optional<ReadOnly> readOnly;
    if (damaged.isReadOnly) {
        file = Files::Read(folder.Save());
        if (!readOnly.emplace(std::vector{folder.Save(), folder.path}).IsInForce())
            GTEST_SKIP() << "nothing here can make a folder read-only";
    }
    LaunchOn(folder);
    EXPECT_EQ(Held(), damaged.survives);

    Click("HomeNavBarScreen.OnClickLoadGameScene");
    WaitForScene("mainScene");
    WaitForOffer();
    TakeJob();
    WinLevel();
    Click("LevelPass.OnClickNextLevel");
    WaitForScene("MainMenu");
    EXPECT_EQ(Run("stats").At("exceptions").AsInt(), 0);
    ExpectTheLines(damaged);
    const Holdings won = Held();
    EXPECT_EQ(std::pair(won.level, won.counter),
              std::pair(damaged.survives.level + 1, std::min(damaged.survives.counter + 1, kHighestLevel)));

    // Where nothing could be saved, the damage is named again, and what was read is still there.
    LaunchOn(folder);
    if (damaged.canSave) {
        EXPECT_EQ(Held(), won);
        // A damaged record is written anew only when it next changes.
        for (const std::string& line : damaged.lines) Log().TakeErrors(line);
    } else {
        EXPECT_EQ(Held(), damaged.survives);
        ExpectTheLines(damaged);
    }
    Quit();
    if (damaged.isReadOnly) {
        EXPECT_EQ(Files::Read(folder.Save()), file);
        EXPECT_FALSE(Files::Exists(folder.Save() + ".damaged-1"));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedSaves, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<DamagedSave>& damaged) { return damaged.param.name; });

}  // namespace
}  // namespace playtest
