#pragma once

#include "backend/samples/example_save_system.hpp"
#include "backend/server/tavrin_server.hpp"
#include "engine/platform/files.hpp"

#include <optional>

namespace backend_test {

using namespace Corvith::TavrinExample;
using namespace Zarnik::Tavrin;
using Managers::TavrinManager;
using Server::AccountMergeOption;
using Server::TavrinServer;
using Utils::ELoginType;

inline constexpr const char* kLevelKey = "LevelSaveData";
inline constexpr const char* kPassword = "correct-horse";

/// A record with all that the two examples lack: members that do not start at zero, a rank and a weight.
class HeroData : public Data::ServerBaseData {
public:
    REFLECT(HeroData, Data::ServerBaseData)

    int CompareTo(const ServerBaseData& other) const override {
        return rank - static_cast<const HeroData&>(other).rank;
    }
    int GetArbitratingWeight() const override { return 15; }

    int rank = 0;
    int lives = 5;
    std::optional<std::string> title = "novice";
    float speed = 0;
};

/// Installs the two example records, and notes what the backend asks of the app.
struct App : Data::IDataConfigurator {
    void InstallData(TavrinManager& manager) override;
    void OpenCloudSaveSelectAccountPopUp(const Data::Records& data, Server::MergeChoice closeCallback) override;
    void ReloadGame() override { ++reloads; }
    void OnDataLoaded(bool isReloading) override { loads.push_back(isReloading); }

    bool withHero = false;
    int reloads = 0;
    /// The `isReloading` of each finished load.
    std::vector<bool> loads;
    Data::Records otherData;
    Server::MergeChoice choose;
};

/// Says which handset's run is the current one. Between them it is a run of the desk's own.
class Desk {
public:
    std::unique_ptr<engine::Runtime> NewRun() {
        const engine::Runtime::Scope unchanged(_own);
        return std::make_unique<engine::Runtime>();
    }
    void Enter(engine::Runtime& run) { _scope.emplace(run); }
    void Leave() { _scope.reset(); }

private:
    engine::Runtime _own;
    std::optional<engine::Runtime::Scope> _scope;
};

/// One device: a data folder that lasts, and runs of the app that come and go. Launching or using it makes its run
/// the current one.
///
/// In every test it checks that no line of its log holds a secret, and that no exception goes unexpected.
class Handset : public engine::Tracked {
public:
    /// `now` is the wall clock, and `setUp` puts services into each new run.
    Handset(Desk& desk, int port, std::function<double()> now, std::function<void(engine::Runtime&)> setUp);
    ~Handset() override;

    /// Ends any earlier run without warning, and begins one that has a backend manager.
    void Boot();
    void Kill();
    void Use();
    /// Puts a manager into the run, as a scene does.
    void AddManager();
    void StartBackend() { Manager().StartServer(app); }

    TavrinManager& Manager();
    TavrinServer& Server();
    int Level();
    void SetLevel(int level);
    /// The decoded text of a record's file.
    std::optional<std::string> File(const std::string& key);
    std::string FilePath(const std::string& key);
    int Logged(std::string_view text) const;

    std::shared_ptr<App> app = std::make_shared<App>();
    engine::Json managerFields;
    bool expectsExceptions = false;

private:
    void CheckLine(std::string_view line);

    Desk& _desk;
    int _port;
    std::function<double()> _now;
    std::function<void(engine::Runtime&)> _setUp;
    engine::Files::TemporaryFolder _folder;
    std::vector<std::string> _log;
    std::unique_ptr<engine::Runtime> _runtime;
};

}  // namespace backend_test
