// The manager's leaderboard and profile calls.

#include "backend/accounts/tavrin_manager.hpp"
#include "backend/records/leaderboards.hpp"
#include "backend/records/profiles.hpp"
#include "backend/rest/tavrin_http_client.hpp"
#include "backend/server/tavrin_server.hpp"
#include "engine/core/log.hpp"

#include <algorithm>

using namespace engine;
using namespace TavrinHttp;

namespace Zarnik::Tavrin::Managers {
namespace {

// Both leaderboard queries log this line, the one around the user as well as the top one.
constexpr const char* kLeaderboardFailure = "Failed to retrieve TOP leaderboard {}";
// The text has no {}, so fmt ignores the description that LogAndCall passes and prints the line as
// it stands.
constexpr const char* kScoreFailure = "Failed to share player Record";
constexpr const char* kProfileUpdateFailure = "Failed to share player profile";
constexpr const char* kProfileFailure = "Failed to retrieve player profile {}";

// `line` may have a place for the failure's text.
GenericFail LogAndCall(const char* line, Callback failCallback) {
    // The closure keeps the pointer, not a copy of the text, so `line` must outlive the request;
    // the literals above last as long as the program. fmt::runtime is needed because the format is
    // not a compile-time constant, so a malformed line shows up only when a call fails.
    return [line, failCallback = std::move(failCallback)](const std::exception& failure) {
        Log::Error(fmt::runtime(line), Server::TavrinLog::Describe(failure));
        failCallback();
    };
}

// Reply is deduced from the member pointer alone. type_identity_t keeps `success` out of
// deduction, so callers can hand in a plain lambda and have it converted.
template <class Request, class Reply>
void Send(const Server::TavrinServer& server,
          void (TavrinHttpClient::*call)(const Request&, Success<Reply>, ApiFail, GenericFail), const Request& request,
          std::type_identity_t<Success<Reply>> success, const GenericFail& fail) {
    const Handle connection = server.Connection();
    // Without a connection the handler runs at once and no request is made, so a manager method
    // can call its failCallback before it returns.
    if (!connection) return fail(std::logic_error("The backend has not been started"));
    (server.RequireClient().*call)(request, {connection, std::move(success)}, {connection, fail}, {connection, fail});
}

}  // namespace

void TavrinManager::GetLeaderboardTop(const std::string& leaderboardID, int userCount,
                                      LeaderboardCallback successCallback, Callback failCallback) {
    // The request is a local passed by reference, so the client call must have finished reading it
    // when this method returns. Designated initialisers have to follow the order in which the
    // struct declares its fields.
    const ListLeaderboardRecordsRequest request{
        .owner_ids = {UserId()}, .leaderboard_id = leaderboardID, .sort_order = "desc", .limit = userCount};
    Send(*m_TavrinServer, &TavrinHttpClient::ListLeaderboardPlayerDataRecords, request, std::move(successCallback),
         LogAndCall(kLeaderboardFailure, std::move(failCallback)));
}

void TavrinManager::GetLeaderboardAroundUser(const std::string& leaderboardID, int userCount,
                                             LeaderboardCallback successCallback, Callback failCallback) {
    const ListLeaderboardRecordsAroundOwnerRequest request{
        .leaderboard_id = leaderboardID, .limit = userCount, .owner_id = UserId()};
    Send(*m_TavrinServer, &TavrinHttpClient::ListLeaderboardPlayerDataRecordsAroundOwner, request,
         std::move(successCallback), LogAndCall(kLeaderboardFailure, std::move(failCallback)));
}

void TavrinManager::SetPersonalLeaderboardRecord(int score, const std::string& leaderboardID, Callback successCallback,
                                                 Callback failCallback) {
    // Scores below 1 are sent as 1: -5 and 0 both become 1, while 40 stays 40.
    const WriteLeaderboardRecordRequest request{.leaderboard_id = leaderboardID, .score = std::max(score, 1)};
    const auto onReply = [successCallback](const LeaderboardRecord&) { successCallback(); };
    Send(*m_TavrinServer, &TavrinHttpClient::WriteLeaderboardRecord, request, onReply,
         LogAndCall(kScoreFailure, std::move(failCallback)));
}

void TavrinManager::UpdatePlayerProfile(const std::string& name, Callback successCallback, Callback failCallback) {
    const GenericFail fail = LogAndCall(kProfileUpdateFailure, std::move(failCallback));
    // A reply can arrive and still report a refusal. Any result but SUCCESS goes through the same
    // handler as a failed request, so the caller sees one kind of failure; `fail` is copied into
    // the closure because Send needs it too.
    const auto onReply = [successCallback, fail](const UpdatePlayerProfileResp& reply) {
        if (reply.result == UpdatePlayerProfileResult::SUCCESS) {
            successCallback();
        } else {
            fail(std::runtime_error(EnumName(reply.result)));
        }
    };
    Send(*m_TavrinServer, &TavrinHttpClient::UpdatePlayerProfile, UpdatePlayerProfileReq{.display_name = name}, onReply,
         fail);
}

void TavrinManager::GetPlayerProfile(ProfileCallback successCallback, Callback failCallback) {
    const auto onReply = [successCallback](const GetPlayerProfileResp& reply) {
        successCallback(reply.player_profile);
    };
    Send(*m_TavrinServer, &TavrinHttpClient::GetPlayerProfile, GetPlayerProfileReq(), onReply,
         LogAndCall(kProfileFailure, std::move(failCallback)));
}

}  // namespace Zarnik::Tavrin::Managers
