/*
 * Passes answers from files in the data folder to the SDK, and leaves preferences and a parameter
 * file for the next start. `Initialize` must run first, since it fills the table of calls and the
 * flag that the other entry points test. Both ways of asking for a result go through
 * `FetchResult`, which takes the file on the first request and answers later ones from the call's
 * entry. Failures there end as a text in `_errorResult` and an analytics event.
 */
#include "publisher/offloading/api_offloading_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/stores.hpp"
#include "engine/platform/worker.hpp"
#include "publisher/brelkit.hpp"
#include "publisher/local/remote_config.hpp"

using namespace engine;

namespace Brelkit::Internal::ApiOffloading {
namespace {

constexpr std::string_view kStatusEvent = "offloading_api_result_status";
constexpr std::string_view kFinalUrlField = "finalUrl";
constexpr std::string_view kLogTag = "ApiOffloadingManager";
constexpr std::string_view kEnabledKey = "ApiOffloading_IsEnabled";
constexpr std::string_view kNextUrlKey = "fenwarp_api_url";
constexpr std::string_view kParameterFile = "parameterFenwarp.json";
constexpr std::string_view kCancelMark = "CancelApiOffloadingException";

void Report(const std::string& message) { LogException(std::runtime_error(message)); }

void ReportUnreadable(const JsonError& error) {
    Report(fmt::format("ApiOffloadingManager, Can't deserialize API Offloading Result's JSON exception: {}",
                       error.what()));
    Log::Error("[{}] Can't deserialize API Offloading Result's JSON: {}", kLogTag, error.what());
}

/// Empty in a run that keeps no files.
std::string InDataFolder(std::string_view path) {
    const std::string& folder = Service<Application>().dataFolder;
    return folder.empty() ? std::string() : fmt::format("{}/{}", folder, path);
}

/// Reads and deletes a file. One that is missing or fails is empty.
std::string TakeFile(std::string_view relativePath, std::string_view kind) {
    const std::string path = InDataFolder(relativePath);
    if (path.empty()) return {};
    // A failure in either step gives an empty text, even when the reading itself succeeded. The
    // deletion keeps the next run from taking this run's file for a new one.
    try {
        std::string text = Files::Read(path).value_or("");
        Files::Delete(path);
        return text;
    } catch (const Files::Error& error) {
        Report(fmt::format("ApiOffloading: Error deleting {} file with exception: {}", kind, error.what()));
        return {};
    }
}

// Uses the same event name as a launcher's status, with the reason in `finalurl`, so both kinds of
// outcome arrive together.
void SendFailure(const std::string& apiName, std::string_view reason) {
    TrackCustomEvent(kStatusEvent, {{"apiName", apiName},
                                    {"jsonoverridefiletimestamp", ""},
                                    {"usejsonoverride", "false"},
                                    {"isapicallsuccess", "false"},
                                    {"finalurl", reason},
                                    {"calltime", "-1"},
                                    {"original_url", ""}});
}

}  // namespace

ApiOffloadingManager& ApiOffloadingManager::Instance() { return Service<ApiOffloadingManager>(); }

void ApiOffloadingManager::Initialize() {
    ApiOffloadingManager& manager = Instance();
    for (const ApiOffloading& call : ApiOffloadingSettings::Load().apiOffloading) {
        // This replaces the whole entry, so a second `Initialize` forgets the results already
        // taken, whose files are gone by then. Of two calls with one name, the later counts.
        manager._calls[call.name] = {call.outputPath, call.sendStatusToAnalytics, call.addUrlWhenSendingStatus};
    }
    manager._config = GetItemOrDefault<ApiOffloadingConfig>();
    // Written in both cases, so that a run with the feature off overwrites the 1 of an earlier
    // run.
    Service<Preferences>().SetInt(kEnabledKey, manager.IsEnabled() ? 1 : 0);
}

void ApiOffloadingManager::OnApplicationLostFocus() {
    if (Instance().IsEnabled()) Service<Preferences>().SetString(kNextUrlKey, Service<Local::RemoteConfig>().Url());
}

void ApiOffloadingManager::OnApplicationPaused() {
    const std::string path = InDataFolder(kParameterFile);
    if (!Instance().IsEnabled() || path.empty()) return;
    Service<Routines>().Start(Instance(), WriteParameters(path, Fenwarp::Core::BrelkitVariables::GetBkParams()));
}

// The arguments are taken by value because the routine goes on after the call that started it has
// returned, and its frame must own them.
Routine ApiOffloadingManager::WriteParameters(std::string path, Fenwarp::Core::Variables variables) {
    try {
        // The job holds its own copies and borrows nothing from the routine. What it throws is
        // caught below, so a failed write is only reported.
        co_await Service<Worker>().Run([path, variables] { Files::Write(path, ToJson(variables).Dump()); });
    } catch (const std::exception& error) {
        Report(fmt::format("ApiOffloading: Error writing Parameters from Variable with exception: {}", error.what()));
        TrackCustomEvent("offloading_error_writing_parameter", {}, {}, {}, {{"error", error.what()}});
    }
}

bool ApiOffloadingManager::TryGetResultInJsonString(const std::string& apiName, std::optional<std::string>& text) {
    text = IsEnabled() ? FetchResult(apiName) : std::nullopt;
    try {
        // Parsed only to test it: the caller gets the raw text, or nothing when it is no JSON. The
        // status event has gone out by now, so it tells nothing of this test.
        if (text) Json::Parse(*text);
    } catch (const JsonError& error) {
        _errorResult = error.what();
        text.reset();
    }
    return text.has_value();
}

// The part of `TryGetResult` that needs no template. When reading throws halfway, whatever is in
// `record` is dropped, because the caller moves its local value out only on true.
bool ApiOffloadingManager::ReadResult(const std::string& apiName, const ValueType& type, void* record) {
    if (!IsEnabled()) return false;
    if (type.kind == ValueType::Kind::String) {
        Report(
            "TryGetResult function is called while expecting the result to be string, if you want to get the raw json "
            "string please call TryGetResultInJsonString instead");
        return false;
    }
    const Text text = FetchResult(apiName);
    try {
        if (text) ReadValue(Json::Parse(*text), type, record);
        return text.has_value();
    } catch (const JsonError& error) {
        _errorResult = error.what();
        ReportUnreadable(error);
        return false;
    }
}

// Empty also for a call that does not track its status, since only `SendStatus` fills the address
// in.
std::optional<std::string> ApiOffloadingManager::GetFinalUrl(const std::string& apiName) const {
    const auto call = _calls.find(apiName);
    return IsEnabled() && call != _calls.end() ? call->second.finalUrl : std::nullopt;
}

ApiOffloadingManager::Text ApiOffloadingManager::FetchResult(const std::string& apiName) {
    const auto entry = _calls.find(apiName);
    Call* call = entry != _calls.end() ? &entry->second : nullptr;
    // An unset result means that the file was not looked for yet, an empty one that it gave
    // nothing. A call without an answer therefore stays without one for the run, even if the file
    // appears later.
    if (call != nullptr && !call->result) call->result = TakeFile(call->outputPath, "result");

    const std::string result = call != nullptr ? call->result.value_or("") : "";
    if (call == nullptr || result.empty()) {
        SendFailure(apiName, "Offloading not finished yet");
        _errorResult = "JSON not found: nothing received from native layer";
        return std::nullopt;
    }
    // A cancelled call leaves a text that begins with the mark in place of an answer. The whole
    // text serves as the reason, and the status file is not touched.
    if (result.starts_with(kCancelMark)) {
        SendFailure(apiName, result);
        _errorResult = result;
        return std::nullopt;
    }
    // Runs on each successful request: two requests for one call send two events from a single
    // reading of the status file.
    if (call->tracksStatus) SendStatus(apiName, *call);
    return result;
}

void ApiOffloadingManager::SendStatus(const std::string& apiName, Call& call) {
    if (!call.status) call.status = TakeFile(call.outputPath + ".status", "status");
    if (call.status->empty()) return;
    try {
        Json status = Json::Parse(*call.status).Members();
        // The address is kept before it may be erased below, so `GetFinalUrl` knows it even when
        // the event leaves it out.
        if (const Json* url = status.Find(kFinalUrlField); url != nullptr && url->IsString()) {
            call.finalUrl = url->AsString();
        }
        if (!call.sendsUrl) status.Erase(kFinalUrlField);
        status.Set("apiName", apiName);
        TrackCustomEvent(kStatusEvent, status.Members());
    } catch (const JsonError& error) {
        // A damaged status costs only its event; `FetchResult` still returns the answer.
        ReportUnreadable(error);
    }
}

}  // namespace Brelkit::Internal::ApiOffloading
