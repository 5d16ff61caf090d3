/*
 * Runs the life of the single manager and connects the server, the local records and the
 * configurator. StartServer builds the data manager and merge handler, has the record types
 * installed and starts the server, whose init event leads through OnServerStarted and LoadAll to
 * OnFirstLoadFinished. Meanwhile frames, pause and quit all save through SavePendingData.
 * ReloadGame ends this object and leaves the configurator to bring the next.
 */
#include "backend/accounts/tavrin_manager.hpp"

#include "backend/server/tavrin_server.hpp"
#include "backend/storage/data_handler.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"

using namespace engine;

DESCRIBE(Zarnik::Tavrin::Managers::TavrinManager) {
    FIELDS(_maxMergeConflictWeight, _debugSupportedProviders, _iOSSupportedProviders, _AndroidSupportedProviders);
    STATE(_dataLoaded);
}

namespace Zarnik::Tavrin::Managers {
namespace {

namespace TavrinLog = Server::TavrinLog;

// At 60 frames a second this is one save step every two seconds.
constexpr int kFramesPerSave = 120;

}  // namespace

void TavrinManager::OnWake() {
    // Set before the duplicate check, because a duplicate still exists until the end of the frame.
    m_TavrinServer = &Service<Server::TavrinServer>();
    if (Instance()) return GetObject().Destroy();
    *_instance = this;
    GetObject().KeepAcrossScenes();
}

void TavrinManager::OnUpdate() {
    if (Service<Clock>().Frame() % kFramesPerSave == 0) SavePendingData();
}

// A paused app may be ended without another word.
void TavrinManager::OnPause(bool paused) {
    if (paused) SavePendingData();
}

void TavrinManager::OnDestroy() {
    if (m_DataManager) m_DataManager->Dispose();
}

void TavrinManager::StartServer(std::shared_ptr<Data::IDataConfigurator> dataConfigurator, Callback onInitComplete) {
    if (!dataConfigurator) {
        TavrinLog::LogError(
            "DataConfigurator is null, please assign a DataConfigurator to the TavrinManager when calling "
            "StartServer()");
        dataConfigurator = std::make_shared<Data::DummyDataConfig>();
    }
    if (m_DataManager) m_DataManager->Dispose();
    m_DataConfigurator = std::move(dataConfigurator);
    // Has to follow the assignment of the configurator, which it calls, and to precede the
    // server's start, because OnServerStarted loads what is installed here.
    CreateDataManagerAndInstallData();
    m_OnInitCompleteCallback = std::move(onInitComplete);

    // An earlier start may have left both subscriptions behind.
    Server::TavrinServer& server = *m_TavrinServer;
    server.Dispose();
    server.UnSubscribeOnInitFinishedEvent({this, &TavrinManager::OnServerStarted});
    server.SubscribeOnInitFinishedEvent({this, &TavrinManager::OnServerStarted});
    server.OnAccountMerged.Remove({this, &TavrinManager::OnAccountsMerged});
    // Unlike the init subscription, which OnServerStarted ends, this one stays until ReloadGame
    // removes it, as a merge can come at any later login.
    server.OnAccountMerged.Add({this, &TavrinManager::OnAccountsMerged});
    server.StartServer(ZarnikID(), GetSupportedPlatformAuthProviders());
}

void TavrinManager::CreateDataManagerAndInstallData() {
    m_DataManager = std::make_unique<Data::DataManager>();
    m_DataManager->SetDataManager(std::make_unique<Data::TavrinDataHandler>(*m_TavrinServer));
    // The handler points to this data manager, so the two are always rebuilt together.
    m_TavrinAccountMergeHandler = std::make_unique<Account::TavrinAccountMergeHandler>(*m_DataManager);
    // The configurator calls back into CreateData, which throws unless m_DataManager is already
    // set.
    m_DataConfigurator->InstallData(*this);
    _dataLoaded = true;
}

void TavrinManager::OnServerStarted() {
    // One start loads the records once; a later init event does not load them again.
    m_TavrinServer->UnSubscribeOnInitFinishedEvent({this, &TavrinManager::OnServerStarted});
    if (m_DataManager) m_DataManager->LoadAll({this, &TavrinManager::OnFirstLoadFinished});
}

void TavrinManager::OnFirstLoadFinished() {
    // Both locals guard against a callback that logs out: the handle turns null when LeaveAccount
    // frees the data manager, and the shared pointer keeps the configurator alive.
    const Handle<Data::DataManager> loaded = m_DataManager.get();
    const std::shared_ptr<Data::IDataConfigurator> configurator = m_DataConfigurator;
    // Either callback may log out, and the flag then stands for the next reload.
    Guarded("the end of the backend's start", m_OnInitCompleteCallback);
    if (loaded) configurator->OnDataLoaded(*ReloadingGame);
    if (loaded) *ReloadingGame = false;
}

void TavrinManager::ReloadGame() {
    // Otherwise a merge during the rest of this frame could still reach an object that is on its
    // way out.
    m_TavrinServer->OnAccountMerged.Remove({this, &TavrinManager::OnAccountsMerged});
    // The object lasts to the end of the frame, and must not turn its successor away.
    if (Instance().Get() == this) *_instance = nullptr;
    GetObject().Destroy();
    if (m_DataConfigurator) m_DataConfigurator->ReloadGame();
}

bool TavrinManager::DatasLoaded() const { return m_DataManager && !m_DataManager->DataByTypes().empty(); }

void TavrinManager::SavePendingData() {
    if (m_DataManager) m_DataManager->Tick();
}

void TavrinManager::WaitForDataInstallationAndDo(Callback onFinish) {
    StartRoutine(WaitForInstallation(std::move(onFinish)));
}

Routine TavrinManager::WaitForInstallation(Callback onFinish) const {
    // The flag means installed, not loaded, so GetData may still return null inside onFinish.
    co_await Until([this] { return _dataLoaded; });
    onFinish();
}

Data::DataManager& TavrinManager::RequireDataManager() const {
    // For callers that cannot go on without records, such as CreateData and LoadData; GetData logs
    // and returns null instead.
    if (!m_DataManager) throw std::logic_error("The backend has not been started");
    return *m_DataManager;
}

Data::Record TavrinManager::GetData(const TypeInfo& type) const {
    if (!m_DataManager) {
        TavrinLog::LogError("Tavrin not initialized when asking data of type " + type.name + ".");
        return nullptr;
    }
    // The template overload casts this result statically, so the record kept under a type must
    // really be of that type.
    Data::Record record = m_DataManager->GetData(type);
    if (!record) TavrinLog::LogError("Data of type " + type.name + " not installed.");
    return record;
}

}  // namespace Zarnik::Tavrin::Managers
