#include "backend/server/auth_provider.hpp"

#include "backend/records/accounts.hpp"
#include "backend/records/common.hpp"
#include "backend/server/tavrin_log.hpp"
#include "backend/transport/api_response_exception.hpp"
#include "engine/platform/stores.hpp"

#include <fmt/core.h>

using namespace engine;

DESCRIBE(Zarnik::Tavrin::Server::TavrinAuthProvider) {}

namespace Zarnik::Tavrin::Server {
namespace {

constexpr int kLinked = 1;
constexpr int kUnlinked = -1;

}  // namespace

void TavrinAuthProvider::SetLinked() { Service<Preferences>().SetInt(GetType().name, kLinked); }

void TavrinAuthProvider::SetUnlinked() { Service<Preferences>().SetInt(GetType().name, kUnlinked); }

bool TavrinAuthProvider::IsLinked() const { return Service<Preferences>().GetInt(GetType().name, kUnlinked) > 0; }

Task<LinkResult> TavrinAuthProvider::FinishLink(Task<TavrinHttp::Empty> request) {
    try {
        co_await request;
    } catch (const ::Tavrin::ApiResponseException& refusal) {
        if (refusal.grpcStatusCode == ::Tavrin::GrpcStatusCode::ALREADY_EXISTS) {
            TavrinLog::LogWarning("MERGE Accounts!");
            co_return LinkResult::AnotherAccountAlreadyExists;
        }
        TavrinLog::LogError(fmt::format("Failed To link {}. -> {}", _wording.identity, refusal.what()));
        co_return LinkResult::Fail;
    } catch (const std::exception& failure) {
        OnLinkUnanswered(failure);
        co_return LinkResult::Fail;
    }
    TavrinLog::LogInfo(_wording.linked);
    SetLinked();
    co_return LinkResult::Success;
}

Task<bool> TavrinAuthProvider::FinishUnlink(Task<TavrinHttp::Empty> request) {
    try {
        co_await request;
    } catch (const std::exception& failure) {
        TavrinLog::LogError(fmt::format("Failed to unlink {}.\n{}", _wording.identity, failure.what()));
        co_return false;
    }
    SetUnlinked();
    TavrinLog::LogInfo(_wording.unlinked);
    co_return true;
}

Task<ClientPtr> TavrinAuthProvider::FinishSignIn(ClientPtr client, Task<TavrinHttp::Session> request) {
    try {
        co_await request;
    } catch (const std::exception& failure) {
        TavrinLog::LogError(fmt::format("Failed to create session with {}.\n{}", _wording.identity, failure.what()));
        co_return nullptr;
    }
    co_return client;
}

}  // namespace Zarnik::Tavrin::Server
