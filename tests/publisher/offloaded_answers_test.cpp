/*
 * Checks how the SDK starts from answers that a launcher has left on disk as one JSON file for
 * each call, with an optional status file beside it. The fixture points the application at a
 * temporary folder, records activity entries and installs a configuration of the game's own. A
 * test then leaves its files, starts the SDK and compares the configuration, the initialisation
 * result, the recorded events, the log and the stored address. Files have to be left before the
 * start, because the answers are taken up and the files deleted during it.
 */
#include "engine/core/activity.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/stores.hpp"
#include "engine/scene/world.hpp"
#include "publisher/brelkit.hpp"
#include "publisher/brelkit_behaviour.hpp"
#include "publisher/local/remote_config.hpp"
#include "publisher/offloading/api_offloading_manager.hpp"
#include "support/engine_test.hpp"

#include <gmock/gmock.h>

using namespace engine;
using Brelkit::Internal::ApiOffloading::ApiOffloadingManager;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// This name is both the stem of the answer's file and the apiName in the reported event.
constexpr const char* kConfigCall = "fenwarp-api-initial";
constexpr const char* kStatusEvent = "offloading_api_result_status";

// The default of 0 differs from the game's own 1 and the fetched 9, so a count tells which source
// won.
struct Tuning {
    int count = 0;
    RECORD(Tuning, count)
};

/// A base, so that it outlives the run that saves into it.
struct DataFolder {
    Files::TemporaryFolder folder;
};

/// The SDK starting after a launcher has left its answers, as the settings of the game name them.
class OffloadedAnswers : protected DataFolder, public EngineTest {
protected:
    OffloadedAnswers() {
        // PathOf builds its paths from the same folder, so what Leave writes is where the SDK
        // looks. This has to be set before StartSdk.
        Service<Application>().dataFolder = folder.Path();
        Service<Activity>().onEntry.Add([this](const Activity::Entry& entry) { events.push_back(entry); });
        // What the game's own configuration says, before anything was fetched.
        Service<Brelkit::Local::RemoteConfig>().Use(Json::Object{
            {"ApiOffloadingConfig", Json::Object{{"isEnabled", true}}}, {"Tuning", Json::Object{{"count", 1}}}});
    }

    // Without a status no status file is written at all, which is a case of its own: the SDK then
    // sends no status event for an answer that it could read. With one, the second file ends in
    // ".json.status".
    void Leave(const std::string& call, std::string_view result, std::string_view status = {}) const {
        Files::Write(PathOf(call), result);
        if (!status.empty()) Files::Write(PathOf(call) + ".status", status);
    }
    std::string PathOf(const std::string& call) const { return fmt::format("{}/{}.json", folder.Path(), call); }

    /// Starts the SDK's host and lets its initialisation finish.
    Brelkit::Core::BrelkitInitCallbackResult StartSdk() {
        Object::Create("Brelkit")->Add<Brelkit::Core::BrelkitBehaviour>();
        Brelkit::Core::BrelkitInitCallbackResult result;
        // The subscriber copies the outcome into the local result during the two steps. If
        // initialisation took longer, the caller would get the result as it was constructed.
        Brelkit::SubscribeOnInitFinishedEvent([&](const auto& finished) { result = finished; });
        Step(2);
        return result;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Activity::Entry& entry : events) names.push_back(entry.name);
        return names;
    }

    // Entries stand in the order in which they were reported, and the tests compare that order as
    // well as the number.
    std::vector<Activity::Entry> events;
};

TEST_F(OffloadedAnswers, TheSdkTakesWhatWasFetchedAndLeavesTheFinalAddressForTheNextRun) {
    Leave(kConfigCall, R"({"Tuning": {"count": 9}})",
          R"({"finalUrl": "https://config.example/v2?run=7", "isapicallsuccess": "true"})");
    Leave("privacy-api-initial", R"({"countryCode": "FRA", "isAnalyticsEnforcementEnabled": true})");

    const auto result = StartSdk();
    EXPECT_EQ(Brelkit::GetItemOrDefault<Tuning>().count, 9);
    EXPECT_EQ(result.CountryCode, "FRA");
    EXPECT_TRUE(result.IsAnalyticsEnforcementEnabled);
    EXPECT_FALSE(result.IsEmbargoCountry);
    // Answers are used up by the start, so a later run cannot mistake them for fresh ones.
    for (const char* call : {kConfigCall, "privacy-api-initial"}) {
        EXPECT_FALSE(Files::Exists(PathOf(call)) || Files::Exists(PathOf(call) + ".status")) << call;
    }
    // The privacy call left no status, so only the configuration's is sent, and without the address.
    ASSERT_THAT(Names(), ElementsAre(kStatusEvent));
    // The event is the status with finalUrl taken out and apiName added; isapicallsuccess stays
    // the string "true" and does not become a boolean.
    EXPECT_EQ(events[0].properties, Json::Parse(R"({"isapicallsuccess": "true", "apiName": "fenwarp-api-initial"})"));

    Service<World>().Pause(true);
    EXPECT_EQ(Service<Preferences>().GetString("fenwarp_api_url"), "https://config.example/v2?run=7");

    // A later request is answered from what was read, and reports the status again.
    std::optional<std::string> text;
    // The files are gone by now, so this can succeed only from memory.
    EXPECT_TRUE(ApiOffloadingManager::Instance().TryGetResultInJsonString(kConfigCall, text));
    EXPECT_EQ(text, R"({"Tuning": {"count": 9}})");
    EXPECT_THAT(Names(), ElementsAre(kStatusEvent, kStatusEvent));
}

TEST_F(OffloadedAnswers, WithoutALauncherTheSdkStartsOnItsOwn) {
    const auto result = StartSdk();
    EXPECT_EQ(Brelkit::GetItemOrDefault<Tuning>().count, 1);
    EXPECT_EQ(result.CountryCode, "USA");
    EXPECT_EQ(ApiOffloadingManager::Instance().ErrorResult(), "JSON not found: nothing received from native layer");
    // One event for each of the two calls: unlike a readable answer without a status, a missing
    // answer is reported.
    ASSERT_THAT(Names(), ElementsAre(kStatusEvent, kStatusEvent));
    for (const Activity::Entry& event : events) {
        // The key finalurl, in lower case, carries the reason of a failure here. It is not the
        // finalUrl of a status file, which holds an address.
        EXPECT_EQ(event.properties.At("finalurl"), Json("Offloading not finished yet"));
    }
}

TEST_F(OffloadedAnswers, ACancelledCallIsReportedWithItsWholeText) {
    const std::string cancel = "CancelApiOffloadingException: no value for advertising_id";
    Leave(kConfigCall, cancel, R"({"finalUrl": "https://config.example/v2"})");
    Leave("privacy-api-initial", R"({"countryCode": "IRN", "isEmbargoCountry": true})");
    const auto result = StartSdk();

    EXPECT_EQ(Brelkit::GetItemOrDefault<Tuning>().count, 1);
    EXPECT_TRUE(result.IsEmbargoCountry);
    // The single event belongs to the cancelled call. The privacy answer is read as usual and,
    // having no status, reports nothing.
    ASSERT_THAT(Names(), ElementsAre(kStatusEvent));
    EXPECT_EQ(events[0].properties.At("finalurl"), Json(cancel));
    EXPECT_EQ(events[0].properties.At("isapicallsuccess"), Json("false"));
    EXPECT_EQ(ApiOffloadingManager::Instance().ErrorResult(), cancel);
    Service<World>().Pause(true);
    // A cancelled call must not pass on the address from its status file. The fallback "none"
    // would show up here if the preference had not been written.
    EXPECT_EQ(Service<Preferences>().GetString("fenwarp_api_url", "none"), "") << "the address stays the file's";
}

/// Answers that the SDK cannot read, and what that leaves behind.
struct Unreadable {
    const char* config;
    const char* status;
    const char* privacy;
    std::vector<std::string> events;
    /// Errors logged by the offloading and by the configuration.
    int undeserialisable;
    // Counts answers that parse but are not an object, such as [1]. Torn text is counted in
    // undeserialisable instead.
    int noObject;
};

// GoogleTest finds this overload by the type of its argument and prints the configuration text for
// a failing case; without it the parameter would appear as raw bytes.
void PrintTo(const Unreadable& answer, std::ostream* out) { *out << answer.config; }

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// beside the one that the fixture already has.
class UnreadableAnswers : public OffloadedAnswers, public testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableAnswers, LeaveTheGamesOwnConfigurationAndTheDevicesRegion) {
    const Unreadable& answer = GetParam();
    Leave(kConfigCall, answer.config, answer.status);
    Leave("privacy-api-initial", answer.privacy);
    const auto result = StartSdk();

    EXPECT_EQ(Brelkit::GetItemOrDefault<Tuning>().count, 1);
    // In the second case countryCode is a sound "FRA", yet the region stays "USA": one field of
    // the wrong type, the "yes", rejects the whole privacy answer.
    EXPECT_EQ(result.CountryCode, "USA");
    EXPECT_FALSE(result.IsEmbargoCountry);
    EXPECT_EQ(Names(), answer.events);
    // The torn case has three unreadable texts but expects two errors, so errors do not simply
    // follow the number of files.
    EXPECT_EQ(log.TakeErrors("Can't deserialize API Offloading Result's JSON: "), answer.undeserialisable);
    EXPECT_EQ(log.TakeErrors("is no JSON object, and the game keeps its own"), answer.noObject);
    // Unreadable files are deleted too, so they cannot spoil the next start.
    EXPECT_FALSE(Files::Exists(PathOf(kConfigCall)) || Files::Exists(PathOf(kConfigCall) + ".status"));
    Service<World>().Pause(true);
    EXPECT_EQ(Service<Preferences>().GetString("fenwarp_api_url", "none"), "") << "the address stays the file's";
}

// The prefix is left empty, so the cases run as UnreadableAnswers with the endings /0 and /1. In
// both, the entry for the configuration comes before the one for the privacy call.
INSTANTIATE_TEST_SUITE_P(, UnreadableAnswers,
                         testing::Values(
                             // Torn, with a status that is no JSON either: only the exceptions are sent.
                             Unreadable{.config = R"({"Tuning": )",
                                        .status = "finalUrl=https://config.example",
                                        .privacy = R"({"countryCode": )",
                                        .events = {"exception", "exception"},
                                        .undeserialisable = 2,
                                        .noObject = 0},
                             // JSON, but of the wrong shape.
                             Unreadable{.config = "[1]",
                                        .status = R"({"finalUrl": "https://config.example/list"})",
                                        .privacy = R"({"countryCode": "FRA", "isEmbargoCountry": "yes"})",
                                        .events = {kStatusEvent, "exception"},
                                        .undeserialisable = 1,
                                        .noObject = 1}));

}  // namespace
