/*
 * Puts the small local services of the publisher through awkward input: damaged settings, a
 * subscriber that throws, a journal at its limit and a shifted clock. The tests act on a service,
 * then read the outcome back through the Brelkit calls, the file on disk or the timestamp, and
 * take the expected errors from the log. Taking errors removes them, so a loop can expect exactly
 * one in every round.
 */
#include "engine/platform/files.hpp"
#include "publisher/brelkit.hpp"
#include "publisher/extension_methods_list.hpp"
#include "publisher/local/journal.hpp"
#include "publisher/local/remote_config.hpp"
#include "publisher/trusted_time.hpp"
#include "support/engine_test.hpp"

#include <gmock/gmock.h>

#include <array>

using namespace engine;
using Brelkit::Local::RemoteConfig;

namespace {

struct Tuning {
    bool on = false;
    int count = 4;
    std::vector<int> steps{1, 2};
    RECORD(Tuning, on, count, steps)
};

using LocalServices = EngineTest;

TEST_F(LocalServices, ABadEntryOfTheConfigurationWarnsAndKeepsItsDefault) {
    EXPECT_FALSE(Brelkit::GetItem<Tuning>());
    auto& config = Service<RemoteConfig>();
    config.Use(
        Json::Parse(R"({"Tuning": {"count": "many", "colour": 1, "steps": [7, "x"], "on": true}, "Tunning": {}})"));
    config.WarnOfOthers(std::array{&Tuning::Type});
    // A list with one bad element falls back as a whole: the 7 goes with the "x" and steps stays
    // {1, 2}, while the sound entry "on" still gets through.
    EXPECT_EQ(ToJson(Brelkit::GetItemOrDefault<Tuning>()), ToJson(Tuning{.on = true}));
    for (const char* name : {"count", "colour", "steps", "Tunning"}) EXPECT_TRUE(log.Contains(name)) << name;
}

TEST_F(LocalServices, AMissingOrChosenDamagedConfigurationIsRefusedAndADamagedPresetLeavesTheDefaults) {
    const Files::TemporaryFolder folder;
    const std::string path = folder.Path() + "/flags.json";
    auto& config = Service<RemoteConfig>();
    for (const auto damage : {RemoteConfig::Damage::Refuse, RemoteConfig::Damage::UseDefaults}) {
        EXPECT_THAT([&] { config.Load(path, damage); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(path + " does not exist")));
    }
    std::string whole = R"({"Tuning": {"count": 9}})";
    std::string flipped = whole;
    // The u of Tuning, 0x75, becomes 0xF5, a byte that UTF-8 never uses, so the braces and quotes
    // stay intact and just the encoding is broken.
    flipped[3] = static_cast<char>(flipped[3] ^ 0x80);
    for (const std::string& text : {std::string(), whole.substr(0, 12), flipped, std::string("[]")}) {
        // Starting from count 9 makes the 4 below proof that a damaged preset also clears the
        // values loaded earlier.
        config.Use(Json::Parse(whole));
        Files::Write(path, text);
        EXPECT_THAT([&] { config.Load(path, RemoteConfig::Damage::Refuse); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(path + " is no JSON object")));
        config.Load(path, RemoteConfig::Damage::UseDefaults);
        EXPECT_EQ(Brelkit::GetItemOrDefault<Tuning>().count, 4) << text;
        EXPECT_EQ(log.TakeErrors(path + " is no JSON object, and the game runs on its defaults"), 1) << text;
    }
}

TEST_F(LocalServices, EverySubscriberHearsOfTheInitialisationOnce) {
    int calls = 0;
    Brelkit::SubscribeOnInitFinishedEvent([](const auto&) { throw std::runtime_error("careless"); });
    Brelkit::SubscribeOnInitFinishedEvent([&](const auto&) { ++calls; });
    EXPECT_EQ(calls, 0);
    Step(5);
    // Initialisation is over and no step follows, so this subscriber has to be called within the
    // subscription itself.
    Brelkit::SubscribeOnInitFinishedEvent([&](const auto&) { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log.TakeErrors("careless"), 1);
}

TEST_F(LocalServices, AJournalKeepsItsNewestWholeLinesWithinItsLimit) {
    const Files::TemporaryFolder folder;
    const std::string path = folder.Path() + "/journal";
    for (int run = 0; run < 5; ++run) {
        Brelkit::Local::Journal journal(path, 100);
        // A line takes 11 bytes and the seven of a run 77, so these lines pass the limit of 100
        // only together with what earlier runs left in the file.
        for (int line = 0; line < 7; ++line) {
            journal.Append(fmt::format("<line {}.{}>", run, line));
            const std::string text = Files::Read(path).value_or("");
            ASSERT_LE(text.size(), 100);
            ASSERT_TRUE(text.starts_with("<line"));
        }
        // Longer than the whole limit, this line has to be left out without pushing the older ones
        // from the file.
        journal.Append(std::string(200, 'x'));
    }
    EXPECT_THAT(Files::Read(path).value_or(""), testing::EndsWith("<line 4.5>\n<line 4.6>\n"));
}

TEST_F(LocalServices, TheTrustedClockRunsOnFromItsShifts) {
    using namespace Zarnik::Utils::TrustedTime;
    const auto start = Timestamp();
    DEBUG_addHours(-1);
    DEBUG_addTime(90.9);
    Advance(2.5);
    // Fractions are dropped one by one: 90 and 2 make 92, where 90.9 + 2.5 added first would give
    // 93.
    EXPECT_EQ(Timestamp(), start - 3600 + 90 + 2);
    // The reset takes back both shifts, but neither the seconds that really passed nor the record
    // that the debug calls were used.
    DEBUG_resetTime();
    EXPECT_EQ(Timestamp(), start + 2);
    EXPECT_TRUE(DebugUsed());
}

TEST(ContainsAll, CountsRepeats) {
    using Zarnik::Utils::ExtensionMethodsList::ContainsAll;
    EXPECT_TRUE(ContainsAll<int>({1, 2, 1}, {1, 1}));
    EXPECT_FALSE(ContainsAll<int>({1, 2, 3}, {1, 1}));
}

}  // namespace
