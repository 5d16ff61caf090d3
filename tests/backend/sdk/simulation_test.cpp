// Two devices of one player and the loopback server, on a network that loses, delays and spoils replies, while the
// devices restart, lose files, go offline for seconds or minutes, save what they have not changed, and go by clocks
// seconds, minutes or hours apart. A seed fixes the whole run, so a failure can be replayed:
//
//     build/release/backend_tests --gtest_filter='*Simulation*/7'    (seeds 70 to 79)

#include "backend/transport/network.hpp"
#include "devserver/loopback_server.hpp"
#include "engine/core/frame_loop.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/device.hpp"
#include "engine/scene/world.hpp"
#include "handset.hpp"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <list>
#include <map>
#include <set>

using namespace engine;

namespace backend_test {
namespace {

constexpr int kSeedsPerTest = 10;
constexpr int kTests = 20;
// One round is one step of the save loop.
constexpr int kRoundSeconds = 2;
constexpr int kStormRounds = 150;
// Enough for the longest sign-in back-off, and for a conflict to be settled after it.
constexpr int kCalmRounds = 100;
constexpr int kLongestDelayRounds = 8;
// One to five minutes.
constexpr int kShortestSpellRounds = 30;
constexpr int kLongestSpellRounds = 150;
// Clocks that agree are at most six seconds apart, and a change waits up to a round for its save.
constexpr std::int64_t kRaceSeconds = 6 + kRoundSeconds;

/// The one number in each of the two example records.
struct Value {
    const char* key;
    const char* member;
    int (*get)();
    void (*set)(int);
};

constexpr std::array kValues{
    Value{"LevelSaveData", "level", ExampleSaveSystem::GetCurrentLevel, ExampleSaveSystem::SetCurrentLevel},
    Value{"CurrenciesSaveData", "soft", ExampleSaveSystem::GetCurrentSoft, ExampleSaveSystem::SetCurrentSoft},
};

/// A request between leaving a device and ending there. It may take effect after its device has restarted.
struct Packet {
    enum class Fate { Delivered, RequestLost, ReplyLost, Refused, Unauthorised, ReplyGarbled };

    HttpRequest request;
    Fate fate = Fate::Delivered;
    int arrivalRound = 0;
    int replyRound = 0;
    Handset* handset = nullptr;
    Delegate<void(const std::optional<HttpResponse>&)> deliver;
    bool arrived = false;
    std::optional<HttpResponse> reply;
};

/// Hands a device's requests to the simulation.
class SimulatedNetwork : public ::Tavrin::Network, public Tracked {
public:
    explicit SimulatedNetwork(std::function<void(Packet)> post) : _post(std::move(post)) {}

    Task<HttpResponse> Send(HttpRequest request) override {
        const std::size_t index = _replies.size();
        const Task<HttpResponse> reply = _replies.emplace_back().GetTask();
        _post({.request = std::move(request),
               .deliver = {this, [this, index](const std::optional<HttpResponse>& response) {
                               const TaskSource<HttpResponse> source = _replies[index];
                               if (response) return source.Complete(*response);
                               source.Fail(std::make_exception_ptr(HttpError(HttpError::Kind::Network, "No reply")));
                           }}});
        return reply;
    }

private:
    std::function<void(Packet)> _post;
    std::vector<TaskSource<HttpResponse>> _replies;
};

class Simulation {
public:
    explicit Simulation(int seed)
        : _seed(seed),
          _random(seed),
          _server({.threads = 1, .sessionSeconds = 200, .now = [this] { return _now.load(); }, .seed = seed}) {}

    void Run() {
        JoinAccounts();
        _stormy = true;
        for (int round = 0; round < kStormRounds && !testing::Test::HasFailure(); ++round) {
            for (Player& player : _players) Act(player);
            Rounds(1);
        }
        _stormy = false;
        SaveOnceMoreAndCompare();
    }

private:
    struct Player {
        Handset handset;
        /// Seconds by which its clock is ahead of the server's.
        int skew = 0;
        bool online = true;
        /// It stays offline until this round.
        int offlineUntil = 0;
        /// For each value: its file holds progress.
        std::array<bool, kValues.size()> hasProgress{};
    };

    Player NewPlayer(std::size_t index) {
        const auto now = [this, index] { return static_cast<double>(_now + _players[index].skew); };
        const auto setUp = [this, index](Runtime& runtime) {
            runtime.Emplace<::Tavrin::Network, SimulatedNetwork>(
                [this, index](Packet packet) { Post(std::move(packet), _players[index]); });
        };
        return {{_desk, _server.Port(), now, setUp}, Skew()};
    }

    // Seconds, minutes or hours, so that the order of two devices' save times is often not that of the saves.
    int Skew() {
        switch (_seed % 3) {
            case 0: return _random.Range(-3, 4);
            case 1: return 60 * _random.Range(-15, 16);
            default: return 3600 * _random.Range(-3, 4);
        }
    }

    // Within seconds, where the order of two changes is that of their save times.
    bool ClocksAgree() const { return _seed % 3 == 0; }

    bool Chance(int percent) { return _random.Range(0, 100) < percent; }

    void Launch(Player& player) {
        player.handset.Boot();
        Service<Device>().SetFlightMode(!player.online);
        player.handset.StartBackend();
    }

    // The first device may or may not have uploaded its defaults by the time the second joins it.
    void JoinAccounts() {
        for (Player& player : _players) {
            Launch(player);
            Deliver();
            player.handset.Manager().SetEmailCredentials("ada@example.org", kPassword);
            player.handset.Manager().LogIn(ELoginType::Email);
            Deliver();
            if (Chance(50)) player.handset.Manager().SavePendingData();
            Deliver();
        }
        _players[1].handset.Use();
        _players[1].handset.app->choose(AccountMergeOption::KeepOther);
        Deliver();
        Launch(_players[1]);
        _userId = _players[0].handset.Manager().UserId();
        ASSERT_EQ(_players[1].handset.Manager().UserId(), _userId);
    }

    void Act(Player& player) {
        player.handset.Use();
        // The second value is seldom played, so that untouched defaults stay about for long.
        if (Chance(8)) kValues[0].set(NewValue());
        if (Chance(1)) kValues[1].set(NewValue());
        if (Chance(4)) SaveUnchanged(kValues[_random.Range(0, static_cast<int>(kValues.size()))]);
        if (Chance(1) && player.handset.Manager().DatasLoaded()) player.handset.Manager().LoadData();
        if (player.offlineUntil <= _round && Chance(player.online ? 3 : 10)) {
            player.online = !player.online;
            if (!player.online && Chance(15))
                player.offlineUntil = _round + _random.Range(kShortestSpellRounds, kLongestSpellRounds);
            Service<Device>().SetFlightMode(!player.online);
        }
        if (Chance(3)) Restart(player);
    }

    // Saves the value as it is, at times after changing it and changing it back within one step.
    void SaveUnchanged(const Value& value) {
        const int current = value.get();
        if (current == 0) return;
        if (Chance(50)) value.set(NewValue());
        value.set(current);
    }

    int NewValue() {
        _madeAt[++_lastValue] = _now;
        return _lastValue;
    }

    void Restart(Player& player) {
        if (Chance(50)) Service<World>().Quit();
        if (Chance(30)) {
            const int index = _random.Range(0, static_cast<int>(kValues.size()));
            const std::string path = player.handset.FilePath(kValues[index].key);
            if (Files::Exists(path) && Chance(50)) {
                Files::Write(path, "damaged");
            } else {
                Files::Delete(path);
            }
            player.hasProgress[index] = false;
        }
        Launch(player);
    }

    void Post(Packet packet, Player& player) {
        packet.handset = &player.handset;
        packet.arrivalRound = _round + Delay();
        packet.replyRound = packet.arrivalRound + Delay();
        if (_stormy && Chance(30)) packet.fate = static_cast<Packet::Fate>(_random.Range(1, 6));
        if (!player.online) packet.fate = Packet::Fate::RequestLost;
        _packets.push_back(std::move(packet));
    }

    int Delay() { return _stormy && Chance(30) ? _random.Range(1, kLongestDelayRounds) : 0; }

    // One real exchange at a time keeps the order of events the seed's alone.
    HttpResponse Exchange(const HttpRequest& request) {
        _desk.Leave();
        const Task<HttpResponse> exchange = Service<Http>().Send(request);
        while (!exchange.IsDone()) {
            Service<Http>().Wait(1);
            Service<FrameLoop>().Step();
        }
        return exchange.Result();
    }

    std::optional<HttpResponse> Arrive(const Packet& packet) {
        using enum Packet::Fate;
        if (packet.fate == RequestLost) return std::nullopt;
        if (packet.fate == Refused) return HttpResponse{.status = 503};
        if (packet.fate == Unauthorised) return HttpResponse{.status = 401};

        HttpResponse response = Exchange(packet.request);
        CheckCloud();
        if (packet.fate == ReplyLost) return std::nullopt;
        if (packet.fate == ReplyGarbled) response.body.resize(response.body.size() / 2);
        return response;
    }

    // A reply may post further packets, which the same pass then reaches.
    void Deliver() {
        for (auto packet = _packets.begin(); packet != _packets.end();) {
            if (packet->arrivalRound <= _round && !std::exchange(packet->arrived, true))
                packet->reply = Arrive(*packet);
            if (packet->replyRound > _round) {
                ++packet;
                continue;
            }
            packet->handset->Use();
            packet->deliver(packet->reply);
            packet = _packets.erase(packet);
        }
    }

    void Rounds(int count) {
        for (; count > 0; --count) {
            ++_round;
            _now += kRoundSeconds;
            for (Player& player : _players) player.handset.Manager().SavePendingData();
            Deliver();
            for (Player& player : _players) {
                player.handset.Use();
                Service<FrameLoop>().Step(kRoundSeconds);
                CheckDevice(player);
            }
        }
    }

    int CloudValue(const Value& value) {
        const Json object = Json::Parse(_server.Service().StoredValue(_userId, value.key).value_or("{}"));
        return object.Find(value.member) != nullptr ? object.At(value.member).AsInt() : 0;
    }

    // What the cloud held may give way only to newer work, or to a copy that has never been there: the winner of a
    // conflict between two devices that both played. The values only grow, and the player never saves a zero, so an
    // older value that has been in the cloud, or a zero, in the place of anything else is lost progress. On clocks
    // that agree the winner of a conflict is the later change, unless the two were made too close together to tell.
    void CheckCloud() {
        for (std::size_t i = 0; i < kValues.size(); ++i) {
            const int held = CloudValue(kValues[i]);
            const int before = std::exchange(_cloudValue[i], held);
            const bool replayed = held == 0 || _everInCloud[i].contains(held);
            EXPECT_FALSE(held < before && replayed)
                << "the cloud lost " << kValues[i].key << " " << before << " to " << held << " in round " << _round;
            const std::int64_t earlier = _madeAt[before] - _madeAt[held];
            EXPECT_FALSE(held < before && !replayed && ClocksAgree() && earlier > kRaceSeconds)
                << "the cloud gave up " << kValues[i].key << " " << before << " for " << held << ", made " << earlier
                << " s before it, in round " << _round;
            _everInCloud[i].insert(held);
        }
    }

    void CheckDevice(Player& player) {
        if (!player.handset.Manager().DatasLoaded()) return;
        for (std::size_t i = 0; i < kValues.size(); ++i) {
            const bool hasProgress = kValues[i].get() != 0;
            EXPECT_TRUE(hasProgress || !player.hasProgress[i])
                << "a device lost " << kValues[i].key << " in round " << _round;
            player.hasProgress[i] = hasProgress;
        }
    }

    void StartBoth() {
        for (Player& player : _players) {
            Launch(player);
            Rounds(kCalmRounds / 4);
            // The start's read is refused, and not repeated, if it meets the very end of a session.
            player.handset.Manager().LoadData();
            Rounds(1);
        }
    }

    void SaveOnceMoreAndCompare() {
        for (Player& player : _players) {
            player.online = true;
            player.handset.Use();
            Service<Device>().SetFlightMode(false);
        }
        Rounds(kCalmRounds);

        // Whichever device makes the last change has read what the other sent, so that it is no conflict.
        StartBoth();
        _players[_random.Range(0, 2)].handset.Use();
        const int last = NewValue();
        kValues[0].set(last);
        Rounds(kCalmRounds / 2);
        StartBoth();

        EXPECT_EQ(CloudValue(kValues[0]), last);
        for (Player& player : _players) {
            EXPECT_EQ(player.handset.Level(), last);
            player.handset.Use();
            EXPECT_EQ(kValues[1].get(), CloudValue(kValues[1])) << "a device disagrees with the cloud";
        }
    }

    int _seed;
    Random _random;
    std::atomic<std::int64_t> _now = 1'800'000'000;
    devserver::LoopbackServer _server;
    /// Its own run's HTTP client carries both devices' requests.
    Desk _desk;
    std::array<Player, 2> _players{NewPlayer(0), NewPlayer(1)};
    std::list<Packet> _packets;
    std::string _userId;
    std::array<int, kValues.size()> _cloudValue{};
    std::array<std::set<int>, kValues.size()> _everInCloud;
    bool _stormy = false;
    int _round = 0;
    int _lastValue = 0;
    /// When each value was made, by the server's clock.
    std::map<int, std::int64_t> _madeAt;
};

using TwoDeviceSimulation = testing::TestWithParam<int>;

TEST_P(TwoDeviceSimulation, NeverLosesProgressAndEndsInAgreement) {
    for (int seed = GetParam() * kSeedsPerTest; seed < (GetParam() + 1) * kSeedsPerTest && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Simulation(seed).Run();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TwoDeviceSimulation, testing::Range(0, kTests));

}  // namespace
}  // namespace backend_test
