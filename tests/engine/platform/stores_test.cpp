/*
 * Starts the game's stores again and again on one data folder and checks what each new start still
 * finds there. A Start that leaves its scope is a normal end, while RunAndKill forks a child that
 * dies by SIGKILL with no chance to clean up. SaveFile and Preferences keep their values in the
 * same database file, so the tests write to both and compare the pair. Disk limits, file
 * permissions and overwritten bytes supply the failures.
 */
#include "engine/platform/stores.hpp"

#include "engine/core/frame_loop.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/files.hpp"
#include "support/engine_test.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <thread>

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// One start of the game on a data folder.
struct Start {
    // The members are built before this body runs, so the services have their runtime and log
    // catches what the opening reports. The folder has to be set before Saves is first asked for,
    // because that request opens the store and may throw.
    explicit Start(const std::string& folder) {
        Service<Application>().dataFolder = folder;
        Service<Saves>();
    }

    static void Step(double seconds = FrameLoop::kDefaultStep) { Service<FrameLoop>().Step(seconds); }
    // Puts one value in each store, so a pair that does not match shows that one was saved without
    // the other.
    static void Buy(int gold, int boosters) {
        Service<SaveFile>().Save("Gold", gold);
        Service<Preferences>().SetInt("Boosters", boosters);
    }
    static std::pair<int, int> Holdings() {
        // -1 stands for an absent value, and (-1, -1) for a fresh start.
        return {Service<SaveFile>().Load("Gold", -1), Service<Preferences>().GetInt("Boosters", -1)};
    }

    Runtime runtime;
    LogCapture log;
};

// No file can grow while this lives.
class FullDisk {
public:
    // Writing past the limit raises SIGXFSZ, which would end the process by default. With the
    // signal ignored, the write fails with an error that the code under test can handle.
    FullDisk() : _oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_oldLimit);
        // Only the soft limit drops to 0. The hard one stays, or the destructor could not raise
        // the limit again without privileges.
        const rlimit none{0, _oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_oldLimit);
        std::signal(SIGXFSZ, _oldHandler);
    }

private:
    void (*_oldHandler)(int);
    rlimit _oldLimit{};
};

class StoresTest : public testing::Test {
protected:
    void SaveFirstPurchase() const {
        const Start start(folder);
        // No frame follows, so it is the normal end of the Start that has to save this.
        Start::Buy(100, 1);
    }

    // Runs in a child process, which must come to the end of the code, and then dies without any clean-up.
    static void RunAndKill(FunctionRef<void()> code) {
        const pid_t child = fork();
        if (child == 0) {
            code();
            // Code that returns did not reach its SIGKILL and counts as failed. _exit keeps the
            // child from running the exit handlers it inherited from the test program.
            _exit(EXIT_FAILURE);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A failed expectation inside the child would go unseen here, so a child reports success
        // only by killing itself.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    Files::TemporaryFolder temporary;
    // Uses temporary, which therefore has to be declared before it.
    std::string folder = temporary.Path() + "/data";
    std::string database = folder + "/save.db";
};

TEST_F(StoresTest, ValuesAndDeletionsSurviveARestartInAPrivateFile) {
    // The length is given because a plain C string would end at the zero byte, after 16 of the 21
    // bytes.
    const std::string text("quote' \"日本\" \0 end", 21);
    {
        const Start start(folder);
        Service<Preferences>().SetString("Key", text);
        Service<Preferences>().SetInt("Gone", 1);
        Service<SaveFile>().Save("Key", std::vector{1, 2});
        Start::Step();
        // Deleted after the last frame, so the normal end has to carry the deletion to disk.
        Service<Preferences>().DeleteKey("Gone");
    }
    {
        const Start start(folder);
        EXPECT_THAT(Service<Preferences>().Keys(), testing::ElementsAre("Key"));
        EXPECT_EQ(Service<Preferences>().GetString("Key"), text);
        EXPECT_EQ(Service<SaveFile>().Load<std::vector<int>>("Key"), (std::vector{1, 2}));
        // Both stores hold a "Key". Emptying one must leave the other's alone.
        Service<SaveFile>().DeleteAll();
    }
    const Start start(folder);
    EXPECT_FALSE(Service<SaveFile>().HasKey("Key"));
    EXPECT_TRUE(Service<Preferences>().HasKey("Key"));
    struct stat facts{};
    ASSERT_EQ(stat(database.c_str(), &facts), 0);
    // The owner may read and write, and nobody else may do either.
    EXPECT_EQ(facts.st_mode & 0777, 0600U);
}

TEST_F(StoresTest, AValueOfTheWrongKindReadsAsTheFallbackAndAnUnstorableOneIsRefused) {
    const Start start("");
    Service<Preferences>().SetString("Text", "7");
    Service<SaveFile>().Save("Text", std::string("seven"));
    // A whole number, but 2 to the power of 40 does not fit an int of 32 bits.
    Service<Preferences>().Put("Huge", Json(std::int64_t{1} << 40));
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(Service<Preferences>().GetInt("Text", 3), 3);
        EXPECT_EQ(Service<Preferences>().GetInt("Huge", 3), 3);
        EXPECT_EQ(Service<Preferences>().GetString("Huge", "none"), "none");
        EXPECT_EQ(Service<SaveFile>().Load("Text", 3), 3);
    }
    // Each read value is warned of once, by name, however often the game reads it.
    const auto warnings = std::ranges::count_if(start.log.Lines(), [](const std::string& line) {
        return line.find("The saved value of") != std::string::npos;
    });
    // Four reads fail in each round, but "Huge" is read both as a number and as text and counts
    // once.
    EXPECT_EQ(warnings, 3);
    for (const char* text : {R"("Text" is no whole number)", R"("Huge" is no whole number)", R"("Text" is of another)"})
        EXPECT_TRUE(start.log.Contains(text)) << text;
    // JSON has no way to write NaN, so saving it throws and leaves no key behind.
    EXPECT_THROW(Service<SaveFile>().Save("Number", std::nan("")), JsonError);
    EXPECT_FALSE(Service<SaveFile>().HasKey("Number"));
}

TEST_F(StoresTest, AKillKeepsWholeFramesOnly) {
    RunAndKill([this] {
        const Start start(folder);
        Start::Buy(100, 1);
        Start::Step();
        // Set after the last whole frame, so the kill must lose it. A mixed pair (0, 1) would mean
        // that half a frame was kept.
        Service<SaveFile>().Save("Gold", 0);
        std::raise(SIGKILL);
    });
    const Start start(folder);
    EXPECT_EQ(Start::Holdings(), std::pair(100, 1));
}

TEST_F(StoresTest, ADamagedFileIsSetAsideEachTimeAndTheGameStartsFresh) {
    SaveFirstPurchase();
    std::string scribbled = *Files::Read(database);
    // The first 4096 bytes stay as they were, so this file is damaged further in, while the other
    // content below is wrong from its first byte.
    std::fill(scribbled.begin() + 4096, scribbled.end(), 'x');
    int number = 0;
    for (const std::string& content : {scribbled, std::string(200, '?')}) {
        Files::Write(database, content);
        Start start(folder);
        EXPECT_EQ(start.log.TakeErrors("set aside"), 1);
        EXPECT_EQ(Start::Holdings(), std::pair(-1, -1));
        // Files set aside are numbered 1, 2 and so on, so the second does not replace the first,
        // and each keeps its bytes.
        EXPECT_EQ(Files::Read(fmt::format("{}.damaged-{}", database, ++number)), content);
        Start::Buy(5, 5);
    }
    const Start start(folder);
    EXPECT_EQ(Start::Holdings(), std::pair(5, 5));
}

TEST_F(StoresTest, ADamagedFileGivesTheNewOneAllThatCanStillBeRead) {
    SaveFirstPurchase();
    // The last page holds an index, which the tables do not need.
    const std::string whole = *Files::Read(database);
    Files::Write(database, whole.substr(0, whole.size() - 100));
    {
        Start start(folder);
        EXPECT_EQ(start.log.TakeErrors("and the game goes on with the 2 values that could still be read"), 1);
        EXPECT_EQ(Start::Holdings(), std::pair(100, 1));
        Start::Step();
    }
    EXPECT_EQ(Files::Read(database + ".damaged-1"), whole.substr(0, whole.size() - 100));
    // Another start shows that the rescued values reached the new file and were not just held in
    // memory.
    const Start start(folder);
    EXPECT_EQ(Start::Holdings(), std::pair(100, 1));
}

// A kill at any moment of a recovery, from setting the damaged file aside to putting what was read of it in its place.
TEST_F(StoresTest, AKillDuringARecoveryLeavesOneThatTheNextStartFinishes) {
    SaveFirstPurchase();
    const std::string whole = *Files::Read(database);
    const std::string damaged = whole.substr(0, whole.size() - 100);
    // Builds the folder anew for each round, so nothing left by an earlier kill can help or hinder
    // the next recovery.
    const auto damage = [&] {
        Files::DeleteFolder(folder);
        Files::CreateFolder(folder);
        Files::Write(database, damaged);
    };
    damage();
    const auto began = std::chrono::steady_clock::now();
    {
        Start start(folder);
        start.log.TakeErrors("set aside");
    }
    // The kills spread over that long and as long again.
    const auto recovery = std::chrono::steady_clock::now() - began;
    // Kill 0 comes at once, kill 20 after one measured recovery and kill 39 after 1.95 of them. If
    // a recovery took 20 ms, they would come 1 ms apart.
    constexpr int kKills = 40;
    for (int kill = 0; kill < kKills; ++kill) {
        damage();
        const pid_t child = fork();
        if (child == 0) {
            const Start start(folder);
            // Leaves without the destructor of start, so a child that outruns its kill does not
            // get a normal end either.
            _exit(EXIT_SUCCESS);
        }
        std::this_thread::sleep_for(recovery * 2 * kill / kKills);
        ::kill(child, SIGKILL);
        // Waits until the child is really gone. While it lives it may hold the folder, and the
        // next start would be refused as a second copy.
        waitpid(child, nullptr, 0);

        Start start(folder);
        // The count is not checked: if the child got through its recovery, this start finds
        // nothing to report.
        start.log.TakeErrors("set aside");
        EXPECT_EQ(Start::Holdings(), std::pair(100, 1)) << "kill " << kill << " after " << recovery * 2 * kill / kKills;
    }
}

TEST_F(StoresTest, AValueWithAFlippedByteKeepsWhatCanStillBeRead) {
    {
        const Start start(folder);
        Service<Preferences>().SetString("Record", R"({"stars":7,"boosters":4})");
        Service<SaveFile>().Save("Gold", 4321);
    }
    std::string file = *Files::Read(database);
    for (const char* text : {"boosters", "4321"}) {
        const std::size_t at = file.find(text);
        ASSERT_NE(at, std::string::npos) << text;
        // Flips the top bit of the second character. The 'o' turns from 0x6F into 0xEF, which is
        // no character by itself and reads as '?'. The '3' turns into 0xB3, which leaves no number
        // to read, so "Gold" counts as absent.
        file[at + 1] = static_cast<char>(file[at + 1] ^ 0x80);
    }
    Files::Write(database, file);

    Start start(folder);
    EXPECT_EQ(Service<Preferences>().GetString("Record"), R"({"stars":7,"b?osters":4})");
    EXPECT_EQ(start.log.TakeErrors(R"("Record" is damaged, and is read as far as it can be)"), 1);
    EXPECT_FALSE(Service<SaveFile>().HasKey("Gold"));
    EXPECT_EQ(start.log.TakeErrors(R"("Gold" is damaged and counts as absent)"), 1);
}

// Bytes that only look like a character, a surrogate or an overlong form, as an older build may have written them.
TEST_F(StoresTest, AValueWithBytesThatAreNoCharacterKeepsTheRest) {
    {
        const Start start(folder);
        Service<Preferences>().SetString("Record", R"({"name":"abc","stars":7})");
    }
    std::string file = *Files::Read(database);
    const std::size_t at = file.find("abc");
    ASSERT_NE(at, std::string::npos);
    // Three bytes take the place of three, so no length stored in the file goes wrong. They have
    // the form of the surrogate U+D800, which UTF-8 does not allow, and each is read as one '?'.
    file.replace(at, 3, "\xED\xA0\x80");
    Files::Write(database, file);

    Start start(folder);
    EXPECT_EQ(Service<Preferences>().GetString("Record"), R"({"name":"???","stars":7})");
    EXPECT_EQ(start.log.TakeErrors(R"("Record" is damaged, and is read as far as it can be)"), 1);
}

TEST_F(StoresTest, AFullDiskIsReportedOnceAndTheWriteIsTriedAgain) {
    SaveFirstPurchase();
    RunAndKill([this] {
        Start start(folder);
        {
            const FullDisk full;
            Start::Buy(0, 2);
            // Three frames cannot write, yet the log may hold a single error for them.
            for (int i = 0; i < 3; ++i) Start::Step(2);
        }
        Start::Step(2);
        // Dies right after the frame that had room again. No normal end can have saved the pair,
        // so (0, 2) has to come from the repeated write.
        if (start.log.TakeErrors("Cannot save") == 1) std::raise(SIGKILL);
    });
    const Start start(folder);
    EXPECT_EQ(Start::Holdings(), std::pair(0, 2));
}

TEST_F(StoresTest, AReadOnlyFolderIsReadAndLeftIntact) {
    constexpr uid_t kNobody = 65534;
    RunAndKill([this] {
        const Start start(folder);
        Start::Buy(100, 1);
        Start::Step();
        // A kill instead of a normal end, because that leaves the -wal file which the first round
        // needs.
        std::raise(SIGKILL);
    });
    // First with the log that the kill left behind, then without one.
    for (int round = 0; round < 2; ++round) {
        // The normal start and end at the bottom of round 0 remove the log, so round 1 runs
        // without one. There chmod finds no such file, and its failure is ignored.
        ASSERT_EQ(Files::Exists(database + "-wal"), round == 0);
        for (const std::string& path : {temporary.Path(), folder, database, database + "-wal"})
            chmod(path.c_str(), 0555);
        RunAndKill([this] {
            // Root may write whatever the permission bits say, so the child has to become an
            // ordinary user. If it cannot, it returns, and RunAndKill fails.
            if (getuid() == 0 && setuid(kNobody) != 0) return;
            Start start(folder);
            const bool wasRead = Start::Holdings() == std::pair(100, 1);
            Start::Buy(0, 2);
            Start::Step();
            // Said once, at the start, however often the write is tried.
            if (wasRead && start.log.TakeErrors("Progress cannot be saved for now") == 1) std::raise(SIGKILL);
        });
        // Write access has to come back before the next start, and for the folder to be deleted at
        // the end.
        for (const std::string& path : {temporary.Path(), folder, database, database + "-wal"})
            chmod(path.c_str(), 0700);
        const Start start(folder);
        // The purchase of (0, 2) could not be saved, and the older pair has to be unharmed.
        EXPECT_EQ(Start::Holdings(), std::pair(100, 1));
    }
}

TEST_F(StoresTest, ASecondCopyOnTheSameFolderIsRefused) {
    const Start first(folder);
    EXPECT_THAT([this] { Start second(folder); }, ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
}

TEST_F(StoresTest, AFileIsReplacedWholeOrNotAtAll) {
    const std::string path = temporary.Path() + "/record.data";
    // A missing file is an empty result and no error.
    EXPECT_EQ(Files::Read(path), std::nullopt);
    Files::Write(path, "old");
    {
        const FullDisk full;
        // The old content must still be whole after the failed write, and no half-written .temp
        // file may stay beside it.
        EXPECT_THROW(Files::Write(path, "new"), Files::Error);
    }
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_FALSE(Files::Exists(path + ".temp"));
}

}  // namespace
}  // namespace engine
