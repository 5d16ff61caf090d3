#pragma once

#include "engine/core/reflect.hpp"
#include "engine/core/task.hpp"

#include <memory>

namespace TavrinHttp {
class TavrinHttpClient;
}

namespace Zarnik::Tavrin::Server {

using ClientPtr = std::shared_ptr<TavrinHttp::TavrinHttpClient>;

enum class AccountMergeOption {
    KeepCurrent,  ///< the account that the device is signed in to
    KeepOther,    ///< the account that owns the provider's identity
    Cancel,
};
ENUM_NAMES(AccountMergeOption, KeepCurrent, KeepOther, Cancel)

using MergeChoice = engine::Delegate<void(AccountMergeOption)>;

/// Decides between two accounts. It only decides: the server connection carries the decision out.
class ITavrinAccountMergeHandler {
public:
    virtual ~ITavrinAccountMergeHandler() = default;

    virtual engine::Task<AccountMergeOption> MergeAccounts(ClientPtr currentClient, ClientPtr newClient) = 0;
};

}  // namespace Zarnik::Tavrin::Server
