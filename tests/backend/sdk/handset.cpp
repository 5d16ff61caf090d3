/*
 * Runs the app on a simulated device whose folder and log outlive each run. `Boot` builds a run in
 * a fixed order and `Kill` takes it down. The accessors call `Use` first, because the services and
 * the save system are looked up in the current run. Each line that is logged passes through
 * `CheckLine`.
 */
#include "handset.hpp"

#include "backend/wire/encoding.hpp"
#include "devserver/game_service.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log_feed.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/stores.hpp"
#include "engine/scene/object.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

DESCRIBE(backend_test::HeroData) { FIELDS(rank, lives, title, speed); }

namespace backend_test {

void App::InstallData(TavrinManager& manager) {
    manager.CreateData<LevelSaveData>();
    manager.CreateData<CurrenciesSaveData>();
    if (withHero) manager.CreateData<HeroData>();
}

void App::OpenCloudSaveSelectAccountPopUp(const Data::Records& data, Server::MergeChoice closeCallback) {
    // The callback is kept and not called, so the merge waits until the test calls `choose`.
    otherData = data;
    choose = std::move(closeCallback);
}

Handset::Handset(Desk& desk, int port, std::function<double()> now, std::function<void(Runtime&)> setUp)
    : managerFields(Json::Parse(R"({"_debugSupportedProviders": ["Apple", "Google", "Email"]})")),
      _desk(desk),
      _port(port),
      _now(std::move(now)),
      _setUp(std::move(setUp)) {}

Handset::~Handset() { Kill(); }

void Handset::Boot() {
    Kill();
    _runtime = _desk.NewRun();
    Use();
    Log::SetConsoleLevel(LogLevel::Off);
    // The listener goes in before the server and the manager, so that their first lines are
    // checked too.
    Service<LogFeed>().onLine.Add({this, [this](LogLevel, std::string_view line) { CheckLine(line); }});
    Service<Application>().dataFolder = _folder.Path();
    Service<Clock>().SetWallSource(_now);
    Service<Saves>();
    // The extra services are in place by the time the server is built.
    _setUp(*_runtime);
    _runtime->Emplace<TavrinServer>(
        Server::TavrinServerSettings{.environments = {{Server::TavrinEnvironmentType::Prod, "http", "127.0.0.1", _port,
                                                       devserver::kLocalServerKey}}});
    AddManager();
}

void Handset::Kill() {
    // The callback belongs to the run that is ending and must not be called in the next one.
    app->choose = nullptr;
    // The scope refers to the run, so it has to end before the run is destroyed. Both steps do
    // nothing if there is no run, so killing twice does no harm.
    _desk.Leave();
    _runtime.reset();
}

// Needs a booted handset, as there is no run to enter before `Boot` or after `Kill`.
void Handset::Use() { _desk.Enter(*_runtime); }

void Handset::AddManager() {
    Object::Create("Backend")->Add<TavrinManager>([this](TavrinManager& manager) { FromJson(managerFields, manager); });
}

TavrinManager& Handset::Manager() {
    Use();
    return *TavrinManager::Instance();
}

TavrinServer& Handset::Server() {
    Use();
    return Service<TavrinServer>();
}

int Handset::Level() {
    Use();
    return ExampleSaveSystem::GetCurrentLevel();
}

void Handset::SetLevel(int level) {
    Use();
    ExampleSaveSystem::SetCurrentLevel(level);
}

std::optional<std::string> Handset::File(const std::string& key) {
    const std::optional<std::string> text = Files::Read(FilePath(key));
    // Null means either that the file is missing or that its text is not valid Base64.
    return text ? ::Tavrin::Base64Decode(*text) : std::nullopt;
}

std::string Handset::FilePath(const std::string& key) {
    return _folder.Path() + "/TavrinLocal_" + Server().DeviceId() + "/" + key + ".data";
}

int Handset::Logged(std::string_view text) const {
    // The log is not cleared by `Boot`, so the count covers all runs of this handset. A line
    // counts once however often it contains the text.
    return static_cast<int>(
        std::ranges::count_if(_log, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

void Handset::CheckLine(std::string_view line) {
    _log.emplace_back(line);
    EXPECT_TRUE(expectsExceptions || !line.starts_with("Exception in")) << line;

    // Every token begins with the Base64 of a JSON object.
    std::vector<std::string> secrets{"eyJ", kPassword, devserver::kLocalServerKey};
    const TavrinServer* server = Runtime::Current().Find<TavrinServer>();
    // Lines may come before the server exists or has an id. An empty id must be left out, because
    // an empty string is found in every line.
    if (server != nullptr && !server->DeviceId().empty()) secrets.push_back(server->DeviceId());
    for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

}  // namespace backend_test
