/*
 * Plays a handset against a loopback development server and checks how a save record moves between
 * memory, its file and the cloud. A test changes a record, lets time pass with Run, then compares
 * the file and the cloud copy with exact JSON. To place an event inside an exchange, it stops a
 * request with RunUntilHeld, acts, and then answers, spoils or drops it through Take.
 * SaveElsewhere stands for the player's other device, and serverSkew shifts the dates that the
 * server gives, so that a test can set which copy looks later.
 */
#include "backend/storage/timestamp.hpp"
#include "cloud_test.hpp"
#include "engine/scene/world.hpp"

#include <cmath>

using namespace engine;

namespace backend_test {
namespace {

using Saving = CloudTest;

// AtLevel(7) is {"level":7}. It is compared as text, so a space or a further member in a file or a
// cloud copy fails the test.
std::string AtLevel(int level) { return R"({"level":)" + std::to_string(level) + "}"; }

// Level 7 is in its file 2 s after the change, still absent from the cloud at 12 s and there at 18
// s. An untouched record is {"level":0} in its file but {} in the cloud.
TEST_F(Saving, AChangeReachesItsFileAtOnceAndTheCloudAfterTheCooldown) {
    Launch(phone);
    Run(2);
    EXPECT_EQ(phone.File(kLevelKey), AtLevel(0));
    EXPECT_EQ(Cloud(phone), "{}");

    phone.SetLevel(7);
    Run(2);
    EXPECT_EQ(phone.File(kLevelKey), AtLevel(7));
    Run(10);
    EXPECT_EQ(Cloud(phone), "{}");
    Run(6);
    EXPECT_EQ(Cloud(phone), AtLevel(7));

    // Empties the journal, so that the list below holds the second launch's requests alone.
    server.TakeJournal();
    Launch(phone);
    Run(kSyncSeconds);
    EXPECT_EQ(phone.Level(), 7);
    EXPECT_THAT(server.TakeJournal(), ElementsAre(kRead)) << "a copy that the cloud has is not sent again";
}

TEST_F(Saving, ASaveMadeWhileTheWriteIsInFlightIsSentToo) {
    PlayTo(phone, 1);
    phone.SetLevel(2);
    RunUntilHeld(kWrite);
    // Level 3 is set after the held request was built with level 2. The answer to that request
    // must not count for the newer change, or 3 would never be sent.
    phone.SetLevel(3);
    Run(kSyncSeconds);
    EXPECT_THAT(server.TakeJournal(), ElementsAre(kWrite)) << "one batch at a time";
    Take().Answer();
    Run(kSyncSeconds);
    EXPECT_EQ(Cloud(phone), AtLevel(3));
}

TEST_F(Saving, AReplacedInstanceIsNeverUploadedOrWrittenBack) {
    PlayTo(phone, 1);
    // Keeps hold of the instance that ReplaceData swaps out, so that it can still ask to be saved
    // afterwards.
    const auto old = ExampleSaveSystem::LevelData();
    phone.SetLevel(2);
    RunUntilHeld(kWrite);

    const auto replacement = std::make_shared<LevelSaveData>();
    replacement->level = 9;
    phone.Manager().ReplaceData(replacement);
    // Two things could now bring level 2 back over 9: this late Save and the answer to the held
    // write. LoadData then has to keep the very same replacement object, not just an equal value.
    old->Save();
    Run(2);
    Take().Answer();
    Run(kSyncSeconds);
    phone.Manager().LoadData();
    Settle();
    EXPECT_EQ(ExampleSaveSystem::LevelData(), replacement);
    EXPECT_EQ(phone.File(kLevelKey), AtLevel(9));
    EXPECT_EQ(Cloud(phone), AtLevel(9));
}

TEST_F(Saving, AFailedWriteStaysQueued) {
    PlayTo(phone, 1);
    phone.SetLevel(2);
    // A status of 200 is not enough: without acks the write counts as failed. Each pass waits for
    // a new write, which comes only if the record is still queued. The two replies that are valid
    // JSON without acks give the count of 2 below, and all four give the count of 4.
    for (const auto& reply : {kUnavailable, {200, R"({"acks":null})"}, {200, "null"}, {200, "<html>"}}) {
        RunUntilHeld(kWrite);
        Take().AnswerWith(reply);
    }
    Run(kSyncSeconds);
    EXPECT_EQ(Cloud(phone), AtLevel(2));
    EXPECT_EQ(phone.Logged("no acks received for : LevelSaveData"), 2);
    EXPECT_EQ(phone.Logged("error Writing to Cloud : LevelSaveData"), 4);
}

// The passes use local levels 2, 3 and 4 against cloud levels 52, 53 and 54. With the cloud one
// second later 52 wins; on a tie 3 stays, and with the cloud one second earlier 4 stays.
TEST_F(Saving, TheLastWriterWinsAndATieGoesToTheLocalCopy) {
    const std::string userId = PlayTo(phone, 1);
    int level = 1;
    for (const auto& [cloudLead, localWins] : {std::pair{1, false}, {0, true}, {-1, true}}) {
        // Starts each pass on a whole second, since server times are read without their fraction.
        // A lead of 0 is then a true tie. The 60 s put the pass well after the copies of the one
        // before.
        now = std::floor(now) + 60;
        SetOnline(false);
        phone.SetLevel(++level);
        // Saves at this very moment instead of at the next step of the save loop. No time passes
        // before Store, so serverSkew alone sets the two dates apart.
        phone.Manager().SavePendingData();
        serverSkew = cloudLead;
        server.Service().Store(userId, kLevelKey, AtLevel(50 + level));
        serverSkew = 0;

        SetOnline(true);
        Run(3 * kSyncSeconds);
        const int winner = localWins ? level : 50 + level;
        EXPECT_EQ(phone.Level(), winner) << cloudLead;
        EXPECT_EQ(phone.File(kLevelKey), AtLevel(winner));
        EXPECT_EQ(Cloud(phone), AtLevel(winner));
    }
}

TEST_F(Saving, AfterAMismatchTheRecordStaysQueuedWhateverTheReadFinds) {
    const std::string userId = PlayTo(phone, 1);
    // The stored copy is now another than the phone last saw, so its next write is refused as a
    // mismatch and a read follows.
    SaveElsewhere(userId, AtLevel(50));
    phone.SetLevel(2);
    RunUntilHeld(kRead);
    // Saves a second record while the read is held. The journal still shows one write and one
    // read, so this save has to wait as well.
    ExampleSaveSystem::SetCurrentSoft(5);
    Run(kSyncSeconds);
    EXPECT_THAT(server.TakeJournal(), ElementsAre(kWrite, kRead)) << "the writer waits for the read";
    // The read fails, yet level 2 must remain queued and reach the cloud later, being a newer
    // change than 50.
    Take().Drop();
    Run(2 * kSyncSeconds);
    EXPECT_EQ(Cloud(phone), AtLevel(2));

    // This time the read after the mismatch finds no copy at all, and level 3 has to be sent all
    // the same.
    server.Service().Erase(userId, kLevelKey);
    phone.SetLevel(3);
    Run(2 * kSyncSeconds);
    EXPECT_EQ(Cloud(phone), AtLevel(3));
}

TEST_F(Saving, AnUnacknowledgedWriteDoesNotComeBackOverALaterSave) {
    PlayTo(phone, 1);
    phone.SetLevel(2);
    RunUntilHeld(kWrite);
    phone.SetLevel(3);
    // Gives level 3 time to reach its file before the server carries out the write of level 2. The
    // cloud's 2 thus has the later date, and going by dates alone the next launch would put it
    // over 3.
    Run(5);
    held[0].CarryOut();
    Take().Drop();
    Settle();
    Launch(phone);
    EXPECT_EQ(phone.Level(), 3);
}

TEST_F(Saving, ADeviceThatOnlyOpensTheGameDoesNotUndoOfflinePlay) {
    const std::string userId = PlayTo(phone, 1);
    SetOnline(false);
    phone.SetLevel(9);
    Run(kSyncSeconds);
    // The other device stores the 1 that the cloud holds already. Its date is later than that of
    // the offline 9, but it brings nothing new, so it must not win.
    SaveElsewhere(userId, AtLevel(1));
    SetOnline(true);
    Run(2 * kSyncSeconds);
    EXPECT_EQ(Cloud(phone), AtLevel(9));
}

// However late it was saved: the same level again, a level undone within one step, or nothing but a start on a
// clock an hour ahead of the server's.
TEST_F(Saving, ACopyThatTheCloudHeldAlreadyNeverBeatsNewerProgress) {
    // Each entry pairs a serverSkew with a way to save level 9 again after another device has
    // stored 11. In the last one the server is an hour behind, so a date taken from the phone's
    // clock would look far newer than that of 11.
    const std::pair<int, std::function<void()>> saves[] = {
        {0, [this] { phone.SetLevel(9); }},
        {0,
         [this] {
             phone.SetLevel(10);
             phone.SetLevel(9);
         }},
        {-3600, [this] { Launch(phone); }},
    };
    for (const auto& [cloudLead, save] : saves) {
        // Set before PlayTo, so that the cloud's 9 and the later 11 are both dated by the same
        // shifted clock.
        serverSkew = cloudLead;
        const std::string userId = PlayTo(phone, 9);
        SaveElsewhere(userId, AtLevel(11));
        save();
        Run(2 * kSyncSeconds);
        EXPECT_EQ(Cloud(phone), AtLevel(11)) << cloudLead;
        EXPECT_THAT(server.TakeJournal(), Not(Contains(kWrite))) << "what the cloud holds is not sent again";
        Launch(phone);
        EXPECT_EQ(phone.Level(), 11);
    }
}

// The server stored the write, but its answer was lost; another device then read it and played on.
TEST_F(Saving, AnUnansweredWriteThatAnotherDeviceBuiltOnGivesWayToIt) {
    const std::string userId = PlayTo(phone, 1);
    phone.SetLevel(8);
    RunUntilHeld(kWrite);
    // The server stores level 8, then the reply is dropped. The phone cannot tell this from a
    // write that never arrived.
    held[0].CarryOut();
    Take().Drop();
    Settle();
    // Dates the other device's 22 an hour before the 8 it was built on. Going by dates alone, the
    // phone would put its 8 back.
    serverSkew = -3600;
    SaveElsewhere(userId, AtLevel(22));
    Launch(phone);
    Run(2 * kSyncSeconds);
    serverSkew = 0;
    EXPECT_EQ(Cloud(phone), AtLevel(22));
    EXPECT_EQ(phone.Level(), 22);
}

// As above, and the other device's change brings back the value that this one had before: a currency spent here and
// earned there. That value is news all the same.
TEST_F(Saving, AChangeBackToAnOlderValueOnAnotherDeviceIsNewsToo) {
    const std::string userId = PlayTo(phone, 5);
    phone.SetLevel(3);
    RunUntilHeld(kWrite);
    held[0].CarryOut();
    Take().Drop();
    Settle();
    // The cloud holds 3 by now, so this 5 is a change, although the phone itself had 5 before.
    // Contrast the offline play above, where the other device stored what the cloud still held.
    SaveElsewhere(userId, AtLevel(5));
    Launch(phone);
    Run(2 * kSyncSeconds);
    EXPECT_EQ(Cloud(phone), AtLevel(5));
    EXPECT_EQ(phone.Level(), 5);
}

// A change that has not reached the cloud keeps its time however often it is saved again, so that another device's
// later one wins: saved again offline, or while the read that settles the conflict is on its way.
TEST_F(Saving, SavingAgainWithoutAChangeDoesNotDateACopyAnew) {
    for (const bool whileReading : {false, true}) {
        const std::string userId = PlayTo(phone, 1);
        SetOnline(false);
        phone.SetLevel(2);
        Run(kSyncSeconds);
        // Level 5 is stored after the phone's change to 2 and about a minute before 2 is saved
        // again. If the second save gave 2 a new date, 2 would look later than 5 and win.
        SaveElsewhere(userId, AtLevel(5));
        Run(60);
        if (!whileReading) phone.SetLevel(2);
        Run(kSyncSeconds);
        SetOnline(true);
        if (whileReading) {
            // On the second pass the repeated save falls between the read's departure and its
            // answer, when the two copies are about to be compared.
            RunUntilHeld(kRead);
            phone.SetLevel(2);
            Take().Answer();
        }
        Run(2 * kSyncSeconds);
        EXPECT_EQ(Cloud(phone), AtLevel(5)) << whileReading;
        EXPECT_EQ(phone.Level(), 5) << whileReading;
    }
}

TEST_F(Saving, AChangeThatIsNotInItsFileYetCountsAsTheLatest) {
    const std::string userId = PlayTo(phone, 1);
    phone.SetLevel(2);
    phone.Manager().SavePendingData();
    Run(kSyncSeconds);
    SaveElsewhere(userId, AtLevel(50));
    const auto record = ExampleSaveSystem::LevelData();
    // Holds the read before LoadData sends it, so that the record can change while the load is
    // under way.
    server.Hold(kRead);
    phone.Manager().LoadData();
    RunUntilHeld(kRead);
    // The file still holds 2, dated before the cloud's 50. Only the waiting Save shows that there
    // is a newer change, and the load has to respect it instead of comparing the file's date.
    record->level = 3;
    record->Save();
    Take().Answer();
    Settle();
    EXPECT_EQ(phone.Level(), 3);
}

TEST_F(Saving, ARecordWithoutAUsableFileTakesTheCloudCopy) {
    PlayTo(phone, 7);
    // No file, an empty one, no Base64, and the Base64 of "{" and of {"level":"x"}.
    for (const char* content : {"-", "", "###", "ew==", "eyJsZXZlbCI6IngifQ=="}) {
        Files::Write(phone.FilePath(kLevelKey), content);
        if (content == std::string("-")) Files::Delete(phone.FilePath(kLevelKey));
        Launch(phone);
        EXPECT_EQ(phone.Level(), 7) << content;
        // Gives the save loop time to do harm: the file must be restored to 7, and no default
        // level 0 may replace the cloud copy.
        Run(kSyncSeconds);
        EXPECT_EQ(phone.File(kLevelKey), AtLevel(7));
        EXPECT_EQ(Cloud(phone), AtLevel(7));
    }
}

// Offline there is nothing to replace the lost file, so the game runs on defaults. Writing them
// would make them look like a real save, hence the file must stay absent.
TEST_F(Saving, DefaultsThatStandInForALostFileAreNotSavedAndGiveWayOnline) {
    PlayTo(phone, 7);
    Files::Delete(phone.FilePath(kLevelKey));
    Launch(phone, false);
    Run(kSyncSeconds);
    EXPECT_EQ(phone.Level(), 0);
    EXPECT_EQ(phone.File(kLevelKey), std::nullopt);

    SetOnline(true);
    Run(4);
    EXPECT_EQ(phone.Level(), 7);
    // The read has to come first, since a write before it could send the defaults over level 7.
    EXPECT_EQ(server.TakeJournal().at(0), kRead);
}

// Both local records are saved later than the cloud's, so their dates do not settle it. Level 1 is
// below 7 and gives way, while rank 3 is above 2 and replaces it.
TEST_F(Saving, PlayingOnAfterALostFileReplacesTheCloudCopyOnlyByOutrankingIt) {
    phone.app->withHero = true;
    const std::string userId = PlayTo(phone, 7);
    SaveElsewhere(userId, R"({"rank":2})", "HeroData");
    Files::Delete(phone.FilePath(kLevelKey));
    Files::Delete(phone.FilePath("HeroData"));
    Launch(phone, false);
    phone.SetLevel(1);
    phone.Manager().GetData<HeroData>()->rank = 3;
    phone.Manager().GetData<HeroData>()->Save();
    Run(kSyncSeconds);

    // The restart reads level 1 from its new file. That this progress began without the old file
    // must still be known afterwards, or 1 would win as the later save.
    Launch(phone, false);
    EXPECT_EQ(phone.Level(), 1);
    SetOnline(true);
    Run(2 * kSyncSeconds);
    EXPECT_EQ(phone.Level(), 7);
    EXPECT_EQ(Cloud(phone), AtLevel(7));
    EXPECT_THAT(*Cloud(phone, "HeroData"), testing::HasSubstr(R"("rank":3)"));
}

TEST_F(Saving, UntouchedDefaultsLoseToProgressHoweverLateTheyWereSaved) {
    Launch(phone);
    RunUntilHeld(kWrite);
    // The server stores the phone's defaults while their answers are kept back, and level 7 comes
    // from elsewhere in between. The late answers must not make the phone treat its defaults as
    // the newest copy.
    for (devserver::HeldRequest& write : held) write.CarryOut();
    SaveElsewhere(phone.Manager().UserId(), AtLevel(7));
    Run(5);
    while (!held.empty()) Take().Answer();
    Settle();
    Launch(phone);
    EXPECT_EQ(phone.Level(), 7);
}

TEST_F(Saving, ProgressIsReadBeforeItsFirstWriteAndBeatsAnotherDevicesDefaults) {
    Launch(phone, false);
    phone.SetLevel(3);
    Run(2);
    SetOnline(true);
    RunUntilHeld(kRead);
    EXPECT_THAT(server.TakeJournal(), Not(Contains(kWrite)));
    // Another device's defaults arrive while the phone's first read is held. They are later than
    // the phone's level 3 but hold no progress, so 3 wins.
    SaveElsewhere(phone.Manager().UserId(), "{}");
    while (!held.empty()) Take().Answer();
    Run(kSyncSeconds);
    EXPECT_EQ(Cloud(phone), AtLevel(3));

    // The same {} now replaces a 3 that the cloud held, so it counts as a change and is taken
    // over.
    SaveElsewhere(phone.Manager().UserId(), "{}");
    Launch(phone);
    EXPECT_EQ(phone.Level(), 0) << "going back to zero later on is the player's doing";
}

TEST_F(Saving, ACloudCopyThatCannotBeReadOrDatedNeverWins) {
    const std::string userId = PlayTo(phone, 7);
    // The last value is valid JSON, but 1e30 does not fit an int, so it is as unreadable as the
    // others.
    for (const char* value : {"", "{", "null", "[]", R"({"level":"x"})", R"({"level":1e30})"}) {
        SaveElsewhere(userId, value);
        Launch(phone);
        EXPECT_EQ(phone.Level(), 7) << value;
    }
    EXPECT_EQ(phone.Logged("Data Corvith.TavrinExample.LevelSaveData json [] parse error\n "), 1);

    server.Hold(kRead);
    Launch(phone);
    // The reply names a key that was not asked for, and a level 9 whose time cannot be parsed.
    // Though 9 is higher than 7, a copy without a date does not win.
    Take().AnswerWith({200, R"({"objects": [{"key": "../x", "value": "{}"},
        {"key": "LevelSaveData", "value": "{\"level\":9}", "version": "v", "update_time": "soon"}]})"});
    Settle();
    EXPECT_EQ(phone.Level(), 7);
    EXPECT_EQ(phone.Logged("Object key not present in m_LoadingDatas after reading from cloud : ../x"), 1);
    EXPECT_EQ(phone.Logged("[CloudSave] Failed to parse Tavrin update time: soon"), 1);
}

TEST_F(Saving, AVersionIsNotStoredUnlessTheWinningCopysFileIs) {
    const std::string userId = PlayTo(phone, 1);
    SaveElsewhere(userId, AtLevel(50));
    // A folder in the place of the temporary file makes saving the record fail. If the cloud's
    // version were noted all the same, the next launch would take the old file with level 1 for
    // the cloud's 50 and keep it.
    const std::string obstacle = phone.FilePath(kLevelKey) + ".temp";
    Files::CreateFolder(obstacle);
    Launch(phone);
    EXPECT_EQ(phone.File(kLevelKey), AtLevel(1));

    Files::DeleteFolder(obstacle);
    Launch(phone);
    EXPECT_EQ(phone.Level(), 50);
}

TEST_F(Saving, AMemberSavedAsZeroComesBackAsZero) {
    phone.app->withHero = true;
    PlayTo(phone, 1);
    const auto saved = phone.Manager().GetData<HeroData>();
    // An untouched record has 5 lives. If a zero were left out of the JSON like the unset rank,
    // loading would bring back 5, so it has to be written out, as does the null title.
    saved->lives = 0;
    saved->title.reset();
    saved->Save();
    Run(kSyncSeconds);
    EXPECT_EQ(Cloud(phone, "HeroData"), R"({"lives":0,"title":null})");

    Files::Delete(phone.FilePath("HeroData"));
    Launch(phone);
    EXPECT_EQ(phone.Manager().GetData<HeroData>()->lives, 0);
    EXPECT_EQ(phone.Manager().GetData<HeroData>()->title, std::nullopt);
}

// A text cut in the middle of a character, as a substring can be.
TEST_F(Saving, ATextThatIsNotUtf8ReachesItsFileAndTheCloudAndComesBackReplaced) {
    phone.app->withHero = true;
    PlayTo(phone, 1);
    const auto hero = phone.Manager().GetData<HeroData>();
    hero->rank = 4;
    // The last character takes two bytes, C3 A9, and the cut at four bytes leaves only C3. That
    // lone byte becomes EF BF BD, the replacement character U+FFFD.
    hero->title = std::string("caf\xC3\xA9").substr(0, 4);
    hero->Save();
    Run(kSyncSeconds);
    EXPECT_EQ(Cloud(phone, "HeroData"), "{\"rank\":4,\"lives\":5,\"title\":\"caf\xEF\xBF\xBD\"}");

    // Offline, so the text compared below comes from the file and not from the cloud.
    Launch(phone, false);
    EXPECT_EQ(phone.Manager().GetData<HeroData>()->rank, 4);
    EXPECT_EQ(phone.Manager().GetData<HeroData>()->title, "caf\xEF\xBF\xBD");
}

TEST_F(Saving, ARecordThatCannotBeSerialisedFailsAloneAndIsTriedAgain) {
    phone.app->withHero = true;
    phone.expectsExceptions = true;
    PlayTo(phone, 1);
    const auto hero = phone.Manager().GetData<HeroData>();
    SetOnline(false);
    hero->Save();
    Run(2);
    // JSON has no form for NaN, so this record cannot be written. Level 2 waits in the queue
    // beside it and must still get through.
    hero->speed = NAN;
    hero->Save();
    phone.SetLevel(2);
    SetOnline(true);
    Run(kSyncSeconds);
    EXPECT_EQ(Cloud(phone), AtLevel(2));
    EXPECT_GT(phone.Logged("error Writing to Cloud : HeroData"), 0);

    // No Save follows. The record is still queued and is serialised afresh at the next try, which
    // picks up the mended value.
    hero->speed = 1.5F;
    Run(kSyncSeconds);
    EXPECT_THAT(*Cloud(phone, "HeroData"), testing::HasSubstr("1.5"));
}

TEST_F(Saving, PendingChangesAreSavedAtEveryWayOut) {
    const std::function<void()> waysOut[] = {
        [] { Service<World>().Pause(true); },
        [] { Service<World>().Quit(); },
        [this] { phone.Manager().LoadData(); },
        [this] { phone.StartBackend(); },
    };
    int level = 0;
    for (const auto& wayOut : waysOut) {
        Launch(phone, false);
        // No time passes between the change and the way out, so the save loop has no chance to
        // write the file first.
        phone.SetLevel(++level);
        wayOut();
        EXPECT_EQ(phone.File(kLevelKey), AtLevel(level));
    }
}

// The queue lives in memory, so an earlier run's save can be in its file and nowhere else.
TEST_F(Saving, WhatAnEndedRunSavedOnlyToItsFileReachesTheCloudLater) {
    PlayTo(phone, 1);
    Launch(phone, false);
    phone.SetLevel(2);
    Run(2);
    Launch(phone, false);
    SetOnline(true);
    Run(kSyncSeconds);
    EXPECT_EQ(Cloud(phone), AtLevel(2)) << "sent once the run that began offline is online";

    phone.SetLevel(3);
    RunUntilHeld(kWrite);
    // Dropped without being carried out, so level 3 is in the phone's file only when the next run
    // starts.
    Take().Drop();
    Launch(phone);
    Run(kSyncSeconds);
    EXPECT_EQ(Cloud(phone), AtLevel(3)) << "sent by the next run after the write was lost";
}

TEST_F(Saving, OverlappingLoadsShareOneReadAndEachCompletesOnce) {
    PlayTo(phone, 7);
    int finished = 0;
    // Each callback adds the loaded level, so 14 means two calls that both saw 7. A missing call
    // would give 7, a repeated one 21, and one made before the data was there would add too
    // little.
    phone.Manager().LoadData([&] { finished += phone.Level(); });
    phone.Manager().LoadData([&] { finished += phone.Level(); });
    EXPECT_FALSE(phone.Manager().DatasLoaded());
    Run(kSyncSeconds);
    EXPECT_EQ(finished, 14);
    EXPECT_THAT(server.TakeJournal(), ElementsAre(kRead));
}

TEST(UpdateTime, HonoursTheOffsetAndDropsTheFraction) {
    // All three texts are 10:00 UTC: 12:30 less 2:30, and 07:00 plus 3:00.
    for (const char* text : {"2024-05-01T10:00:00Z", "2024-05-01T12:30:00.999+02:30", "2024-05-01T07:00:00-03:00"}) {
        EXPECT_EQ(Storage::ParseRfc3339(text), 1'714'557'600) << text;
    }
    // Refused in turn are an empty text, a date without a time, a time without an offset, a day
    // that does not exist and a trailing character.
    for (const char* text :
         {"", "2024-05-01", "2024-05-01T10:00:00", "2024-02-31T10:00:00Z", "2024-05-01T10:00:00Zx"}) {
        EXPECT_EQ(Storage::ParseRfc3339(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace backend_test
