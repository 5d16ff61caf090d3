/*
 * Drives a handset frame by frame and pumps real HTTP between the frames, so that network time
 * never counts as game time. `CountingNetwork` knows how many requests are open and `held` how
 * many the test keeps back; `Settle` pumps until the two agree. `Run`, `Await` and `RunUntilHeld`
 * all build on it.
 */
#include "cloud_test.hpp"

#include "backend/transport/network.hpp"
#include "engine/core/frame_loop.hpp"

#include <chrono>

using namespace engine;

namespace backend_test {
namespace {

// This limit is in real seconds and catches a hang, while the next one is in virtual seconds.
constexpr auto kPatience = std::chrono::seconds(30);
constexpr double kLongestWait = 300;

class CountingNetwork : public ::Tavrin::Network {
public:
    Task<HttpResponse> Send(HttpRequest request) override {
        ++inFlight;
        const Task<HttpResponse> exchange = Network::Send(std::move(request));
        exchange.Then([this](const Task<HttpResponse>&) { --inFlight; });
        return exchange;
    }

    std::size_t inFlight = 0;
};

}  // namespace

CloudTest::CloudTest()
    : server({.now = [this] { return static_cast<std::int64_t>(now) + serverSkew; }}),
      phone(NewHandset()),
      tablet(NewHandset()) {}

Handset CloudTest::NewHandset() {
    return {desk, server.Port(), [this] { return now.load(); },
            [this](Runtime& runtime) {
                // Each run needs this type, because `Settle` casts the network service to it
                // unchecked.
                runtime.Emplace<::Tavrin::Network, CountingNetwork>();
                setUpRun(runtime);
            }};
}

void CloudTest::Launch(Handset& handset, bool online) {
    handset.Boot();
    // Flight mode belongs to the run, so it is set after booting, and before the start sends
    // anything.
    SetOnline(online);
    handset.StartBackend();
    Settle();
}

std::string CloudTest::PlayTo(Handset& handset, int level) {
    Launch(handset);
    handset.SetLevel(level);
    Run(kSyncSeconds);
    // Discards the requests made so far, so that a test sees only its own.
    server.TakeJournal();
    return handset.Manager().UserId();
}

void CloudTest::Settle() {
    const auto& network = static_cast<CountingNetwork&>(Service<::Tavrin::Network>());
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // A held request still counts as in flight: with two open and one held the loop goes on. One
    // that was taken but not answered would keep it going until it throws.
    while (network.inFlight > held.size()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The network never fell quiet");
        Service<Http>().Wait(0.001);
        Service<FrameLoop>().Step(0);
        std::ranges::move(server.TakeHeld(), std::back_inserter(held));
    }
}

void CloudTest::Run(double seconds) {
    Settle();
    // Rounding keeps the last frame when the division falls just short of a whole number.
    for (long frames = std::lround(seconds / FrameLoop::kDefaultStep); frames > 0; --frames) {
        now += FrameLoop::kDefaultStep;
        Service<FrameLoop>().Step();
        Settle();
    }
}

bool CloudTest::Await(const Task<bool>& task) {
    Settle();
    return task.Result();
}

void CloudTest::RunUntilHeld(const std::string& prefix) {
    server.Hold(prefix);
    Settle();
    const double deadline = now + kLongestWait;
    while (held.empty() && now < deadline) Run(FrameLoop::kDefaultStep);
    server.StopHolding();
    if (held.empty()) throw std::runtime_error("No request came for " + prefix);
}

devserver::HeldRequest CloudTest::Take() {
    devserver::HeldRequest request = std::move(held.at(0));
    held.pop_front();
    return request;
}

std::optional<std::string> CloudTest::Cloud(Handset& handset, const std::string& key) {
    return server.Service().StoredValue(handset.Server().UserId(), key);
}

void CloudTest::SaveElsewhere(const std::string& userId, const std::string& value, const std::string& key) {
    // The clock moves on first, so this save is later than what the handset has written.
    now += 2;
    server.Service().Store(userId, key, value);
}

}  // namespace backend_test
