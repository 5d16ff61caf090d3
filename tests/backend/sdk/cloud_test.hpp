#pragma once

#include "devserver/loopback_server.hpp"
#include "engine/core/clock.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/stores.hpp"
#include "handset.hpp"

#include <gmock/gmock.h>

#include <atomic>
#include <deque>

namespace backend_test {

using engine::Service;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

inline constexpr const char* kSignIn = "POST /v2/account/authenticate/device";
inline constexpr const char* kRead = "POST /v2/storage";
inline constexpr const char* kWrite = "PUT /v2/storage";
inline const devserver::Reply kUnavailable{503, R"({"code":14,"message":"Try later."})"};

/// Two handsets and the loopback server, over real HTTP and on one virtual clock. The network takes no time: the
/// clock moves only when every request has been answered or is held.
class CloudTest : public testing::Test {
protected:
    /// Long enough for a save to reach the cloud: the save loop and the write cooldown.
    static constexpr double kSyncSeconds = 20;

    CloudTest();

    /// Boots the handset, starts the backend and waits for the network.
    void Launch(Handset& handset, bool online = true);
    /// Launches the handset as a player at that level, which the cloud knows. Returns the user id.
    std::string PlayTo(Handset& handset, int level);

    // These three step the handset that was used last.
    void Settle();
    void Run(double seconds);
    bool Await(const engine::Task<bool>& task);

    /// Runs until the server holds a request that begins so, and lets later ones pass.
    void RunUntilHeld(const std::string& prefix);
    /// The oldest held request, which must be answered or dropped before the next step.
    devserver::HeldRequest Take();

    std::optional<std::string> Cloud(Handset& handset, const std::string& key = kLevelKey);
    /// Another device of the same player saves this a little later.
    void SaveElsewhere(const std::string& userId, const std::string& value, const std::string& key = kLevelKey);
    static void SetOnline(bool online) { Service<engine::Device>().SetFlightMode(!online); }

    std::atomic<double> now{1'800'000'000};
    /// How far the server's clock is ahead of the handsets'.
    std::atomic<int> serverSkew{0};
    devserver::LoopbackServer server;
    std::deque<devserver::HeldRequest> held;
    /// Puts further services into each run.
    std::function<void(engine::Runtime&)> setUpRun = [](engine::Runtime&) {};
    Desk desk;
    Handset phone;
    Handset tablet;

private:
    Handset NewHandset();
};

}  // namespace backend_test
