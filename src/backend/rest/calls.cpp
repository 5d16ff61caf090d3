/*
 * Generates the definitions of the client's calls by defining three macros and then including the
 * call list, which expands them. A task form passes the request to Send and lets Receive turn the
 * reply text into a record. A callback form starts that same task and gives it to CallBack, which
 * picks the delegate to run. A sign-in reply also replaces the client's session on the way.
 */
#include "backend/rest/tavrin_http_client.hpp"

#include "backend/records/accounts.hpp"
#include "backend/records/common.hpp"
#include "backend/records/configuration.hpp"
#include "backend/records/diagnostics.hpp"
#include "backend/records/gifts.hpp"
#include "backend/records/leaderboards.hpp"
#include "backend/records/live_events.hpp"
#include "backend/records/messaging.hpp"
#include "backend/records/profiles.hpp"
#include "backend/records/storage.hpp"
#include "backend/rest/route.hpp"
#include "engine/core/log.hpp"

// Both forms of every call, from the one list.

namespace TavrinHttp {
namespace {

using namespace engine;

// The client comes as a handle and is tested after the wait, because it may be gone by then; the
// reply is returned all the same. Only the Session form uses it.
template <class Reply>
Task<Reply> Receive(Task<std::string> text, [[maybe_unused]] Handle<TavrinHttpClient> client) {
    const std::string body = co_await text;
    // A server may answer with no text at all, a 204 for one, when there is nothing to say.
    if constexpr (std::is_same_v<Reply, Empty>) {
        // Only Empty accepts an empty text. For any other record it goes on to ReadMessage.
        if (body.empty()) co_return Reply{};
    }
    Reply reply = Tavrin::ReadMessage<Reply>(body);
    // The session is stored before the task ends, so whoever waits for a sign-in can make a
    // session call straight away.
    if constexpr (std::is_same_v<Reply, Session>) {
        auto session = std::make_shared<Tavrin::Session>(reply.token.value_or(""), reply.refresh_token, reply.created);
        if (client) client->AssignSession(std::move(session));
    }
    co_return reply;
}

// Rethrowing recovers the type behind the opaque pointer. Handlers are tried in order, so the
// specific one stays above the general one. An exception thrown by `apiFail` itself is not caught
// by the handler below it, so `genericFail` does not run for it.
void ReportFailure(const std::exception_ptr& error, const ApiFail& apiFail, const GenericFail& genericFail) {
    try {
        std::rethrow_exception(error);
    } catch (const Tavrin::ApiResponseException& refusal) {
        apiFail(refusal);
    } catch (const std::exception& failure) {
        genericFail(failure);
    }
}

template <class Reply>
void CallBack(const Task<Reply>& call, Success<Reply> success, ApiFail apiFail, GenericFail genericFail) {
    call.Then([success = std::move(success), apiFail = std::move(apiFail),
               genericFail = std::move(genericFail)](const Task<Reply>& done) {
        // Guarded here too, because a request that could not be built is done before its caller has returned.
        Guarded("a backend call's callback", [&] {
            // The return leaves the guarded lambda, so `success` is not reached after a failure.
            if (const std::exception_ptr error = done.Error()) return ReportFailure(error, apiFail, genericFail);
            success(done.Result());
        });
    });
}

}  // namespace

// `route` is pasted behind "Route::", so an entry starts with one of that class's static functions
// and may chain more: Get("/x").ServerKey() becomes Route::Get("/x").ServerKey().
#define BARE_CALL(Name, Reply, route)                                                                                \
    Task<Reply> TavrinHttpClient::Name##Async() { return Receive<TavrinHttp::Reply>(Send(Route::route, {}), this); } \
    void TavrinHttpClient::Name(Success<TavrinHttp::Reply> success, ApiFail apiFail, GenericFail genericFail) {      \
        CallBack(Name##Async(), std::move(success), std::move(apiFail), std::move(genericFail));                     \
    }
// The record is converted and the request built before the call returns, so `req` need not outlive
// it.
#define TASK_CALL(Name, Request, Reply, route)                                    \
    Task<Reply> TavrinHttpClient::Name##Async(const TavrinHttp::Request& req) {   \
        return Receive<TavrinHttp::Reply>(Send(Route::route, ToJson(req)), this); \
    }
#define CALL(Name, Request, Reply, route)                                                                            \
    TASK_CALL(Name, Request, Reply, route)                                                                           \
    void TavrinHttpClient::Name(const TavrinHttp::Request& req, Success<TavrinHttp::Reply> success, ApiFail apiFail, \
                                GenericFail genericFail) {                                                           \
        CallBack(Name##Async(req), std::move(success), std::move(apiFail), std::move(genericFail));                  \
    }
#include "backend/rest/calls.inc"

}  // namespace TavrinHttp
