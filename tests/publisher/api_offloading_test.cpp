/*
 * Tests the manager that hands over API results left as files in the data folder and writes a
 * parameter file when the application pauses. The fixture points the application at a temporary
 * folder and records the name of each activity entry and the properties of the latest one. Tests
 * put files in place, call Start, ask for results, and then check the return value, the remaining
 * files and the reported entries. Failures are expected to show up as false, an error text or an
 * entry, not as an exception.
 */
#include "publisher/offloading/api_offloading_manager.hpp"

#include "engine/core/activity.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/stores.hpp"
#include "engine/platform/worker.hpp"
#include "publisher/local/remote_config.hpp"
#include "support/engine_test.hpp"

#include <gmock/gmock.h>

using namespace engine;
using Brelkit::Internal::ApiOffloading::ApiOffloadingManager;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* kCall = "privacy-api-initial";
constexpr const char* kStatusEvent = "offloading_api_result_status";

struct Answer {
    int age = 0;
    RECORD(Answer, age)
};

/// A base, so that it outlives the run that saves into it.
struct DataFolder {
    Files::TemporaryFolder folder;
};

// The base order matters: the folder is ready before the engine fixture and the members below that
// use its path.
class ApiOffloading : protected DataFolder, public EngineTest {
protected:
    ApiOffloading() {
        Service<Application>().dataFolder = folder.Path();
        // Every entry adds a name, but only the newest properties are kept, so checks on last must
        // directly follow the call they concern.
        Service<Activity>().onEntry.Add([this](const Activity::Entry& entry) {
            names.push_back(entry.name);
            last = entry.properties;
        });
    }

    // The configuration has to be in use before Initialize, since the manager is switched on or
    // off there.
    static void Start(bool isEnabled = true) {
        Service<Brelkit::Local::RemoteConfig>().Use(
            Json::Object{{"ApiOffloadingConfig", Json::Object{{"isEnabled", isEnabled}}}});
        ApiOffloadingManager::Initialize();
    }

    static void Pause() {
        ApiOffloadingManager::OnApplicationPaused();
        // Waits for the worker and then runs two steps, so that the file and any entries about it
        // are there before a test looks.
        Service<Worker>().Wait();
        Step(2);
    }

    std::string resultFile = folder.Path() + "/privacy-api-initial.json";
    std::string parameterFile = folder.Path() + "/parameterFenwarp.json";
    ApiOffloadingManager& manager = ApiOffloadingManager::Instance();
    std::vector<std::string> names;
    Json last;
    std::optional<std::string> text;
    std::optional<Answer> answer;
};

TEST_F(ApiOffloading, SwitchedOffItTouchesNothing) {
    Files::Write(resultFile, "{}");
    Start(false);
    EXPECT_FALSE(manager.TryGetResultInJsonString(kCall, text) || manager.TryGetResult(kCall, answer));
    Pause();
    EXPECT_TRUE(Files::Exists(resultFile));
    EXPECT_FALSE(Files::Exists(parameterFile));
    EXPECT_THAT(names, ElementsAre());
    // The default of -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(Service<Preferences>().GetInt("ApiOffloading_IsEnabled", -1), 0);
}

TEST_F(ApiOffloading, AResultIsReadOnceAndItsStatusSentWithoutTheUrl) {
    Files::Write(resultFile, R"({"age": 30})");
    Files::Write(resultFile + ".status", R"({"finalUrl": "https://a.example", "calltime": 12})");
    Start();
    // TryGetResult refuses a plain string. The refusal uses nothing up, so the file is still there
    // for the proper call.
    EXPECT_FALSE(manager.TryGetResult(kCall, text));
    EXPECT_TRUE(Files::Exists(resultFile));

    EXPECT_TRUE(manager.TryGetResultInJsonString(kCall, text));
    EXPECT_FALSE(Files::Exists(resultFile) || Files::Exists(resultFile + ".status"));
    // The files are deleted by now, so this second answer comes from what the manager kept in
    // memory.
    EXPECT_TRUE(manager.TryGetResult(kCall, answer));
    EXPECT_EQ(answer.value_or(Answer()).age, 30);
    EXPECT_THAT(names, ElementsAre("exception", kStatusEvent, kStatusEvent));
    // The whole object is compared, so the address must be absent from the entry while the call
    // time stays and the API name is added. The address is still available from GetFinalUrl.
    EXPECT_EQ(last, Json::Parse(R"({"calltime": 12, "apiName": "privacy-api-initial"})"));
    EXPECT_EQ(manager.GetFinalUrl(kCall), "https://a.example");
}

TEST_F(ApiOffloading, MissingAndCancelledResultsAreReported) {
    // The text is not JSON. It is passed on as the error, and also takes the place of the final
    // address in the entry.
    Files::Write(resultFile, "CancelApiOffloadingException: no value");
    Start();
    // A name without a file fails in the same way whether or not it looks like a known call.
    for (const char* call : {"fenwarp-api-initial", "unlisted"}) {
        EXPECT_FALSE(manager.TryGetResultInJsonString(call, text));
        EXPECT_EQ(manager.ErrorResult(), "JSON not found: nothing received from native layer");
        EXPECT_EQ(last.At("apiName"), Json(call));
        EXPECT_EQ(last.At("finalurl"), Json("Offloading not finished yet"));
    }
    EXPECT_FALSE(manager.TryGetResult(kCall, answer));
    EXPECT_EQ(manager.ErrorResult(), "CancelApiOffloadingException: no value");
    EXPECT_EQ(last.At("finalurl"), Json(manager.ErrorResult()));

    // An answer that arrives after it was first asked for waits for the next run, and the miss is reported again.
    const std::string late = folder.Path() + "/fenwarp-api-initial.json";
    Files::Write(late, "{}");
    // Drops the earlier entries so that the list below holds those of the repeated request alone.
    names.clear();
    EXPECT_FALSE(manager.TryGetResultInJsonString("fenwarp-api-initial", text));
    EXPECT_THAT(names, ElementsAre(kStatusEvent));
    EXPECT_EQ(last.At("finalurl"), Json("Offloading not finished yet"));
    EXPECT_TRUE(Files::Exists(late));
}

TEST_F(ApiOffloading, BrokenFilesFailWithoutThrowing) {
    Files::Write(resultFile, R"({"age": )");
    Files::Write(resultFile + ".status", "[]");
    // A folder under the result's name exists but cannot be read as a file, so the request reports
    // an exception and ends as not found.
    Files::CreateFolder(folder.Path() + "/fenwarp-api-initial.json");
    Start();
    // Also requires text to be still empty, so a failed call leaves no half-read value behind.
    EXPECT_FALSE(manager.TryGetResultInJsonString(kCall, text) || text);
    EXPECT_FALSE(manager.TryGetResult(kCall, answer) || answer);
    EXPECT_EQ(log.TakeErrors("Can't deserialize API Offloading Result's JSON"), 3);

    names.clear();
    EXPECT_FALSE(manager.TryGetResultInJsonString("fenwarp-api-initial", text));
    EXPECT_THAT(names, ElementsAre("exception", kStatusEvent));
    EXPECT_THAT(manager.ErrorResult(), HasSubstr("not found"));
}

TEST_F(ApiOffloading, PausingWritesTheVariablesOrReportsWhyNot) {
    Start();
    Service<Preferences>().SetInt("Brelkit_GameCount", 9);
    Pause();
    // The number 9 is written as a string, and a missing file becomes empty text here.
    EXPECT_EQ(Json::Parse(Files::Read(parameterFile).value_or("")).At("game_count"), Json("9"));

    Files::Delete(parameterFile);
    // A folder in the file's place makes the write fail. The names were not cleared in between, so
    // the two expected entries also show that the first pause reported nothing.
    Files::CreateFolder(parameterFile);
    Pause();
    EXPECT_THAT(names, ElementsAre("exception", "offloading_error_writing_parameter"));
}

}  // namespace
