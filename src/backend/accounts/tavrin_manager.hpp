#pragma once

#include "backend/accounts/login_type.hpp"
#include "backend/accounts/merge_handler.hpp"
#include "backend/storage/data_configurator.hpp"
#include "engine/scene/component.hpp"

#include <limits>

namespace TavrinHttp {
struct LeaderboardPlayerDataRecordList;
struct PlayerData;
}  // namespace TavrinHttp

namespace Zarnik::Tavrin::Managers {

/// An app's one door to the backend: sign-in, cloud-saved records, leaderboards and the player's profile.
///
/// One instance lives across scene loads, and a second destroys itself. A change of account ends it: it stops the
/// server connection, destroys itself and asks the configurator for a reload, which brings the next one. Replies
/// for the earlier account are dropped. Every callback may be empty.
class TavrinManager : public engine::Component {
public:
    REFLECT(TavrinManager, engine::Component)

    using LeaderboardCallback = engine::Delegate<void(const TavrinHttp::LeaderboardPlayerDataRecordList&)>;
    using ProfileCallback = engine::Delegate<void(const std::optional<TavrinHttp::PlayerData>&)>;

    /// True from a change of account until the next start has loaded its records.
    static inline const engine::RunLocal<bool> ReloadingGame;
    static engine::Handle<TavrinManager> Instance() { return *_instance; }

    /// Installs the records and signs in. Once they have loaded, online or not, `onInitComplete` runs and then the
    /// configurator's `OnDataLoaded`.
    void StartServer(std::shared_ptr<Data::IDataConfigurator> dataConfigurator, engine::Callback onInitComplete = {});
    void ReloadGame();

    // The account.
    /// The publisher's id of the player. It is made once for each installation and outlives a log-out.
    const std::string& ZarnikID();
    void SetZarnikID(std::string id);
    /// Empty without a session.
    std::string UserId() const;
    /// True when the provider is linked in the end. `Email` needs `SetEmailCredentials` first.
    engine::Task<bool> LogIn(Utils::ELoginType type);
    void SetEmailCredentials(std::string email, std::string pass);
    /// Whether any offered provider is linked.
    bool IsLoggedIn();
    /// Forgets the player on this device, saved records included. The server is not told.
    void LogOut();
    void DeleteAccountAndRestart(
        engine::Delegate<void(int httpStatus, const std::string& message)> onResponseError = {},
        engine::Delegate<void(const std::exception&)> onGenericError = {});
    std::vector<Utils::ELoginType>& GetSupportedPlatformLoginTypes();
    Server::ProviderList GetSupportedPlatformAuthProviders();

    // The records.
    /// For the configurator's `InstallData`.
    template <class T>
    void CreateData() {
        RequireDataManager().AddDataToSystem<T>();
    }
    /// Null, and an error in the log, when it is not loaded.
    template <class T>
    std::shared_ptr<T> GetData() const {
        return std::static_pointer_cast<T>(GetData(T::Type()));
    }
    void ReplaceData(Data::Record newData) { RequireDataManager().ReplaceData(std::move(newData)); }
    bool DatasLoaded() const;
    /// One step of the save loop, which otherwise runs every 120 frames, on pause and on quit.
    void SavePendingData();
    void LoadData(engine::Callback onFinish = {}) { RequireDataManager().LoadAll(std::move(onFinish)); }
    void WaitForDataInstallationAndDo(engine::Callback onFinish = {});

    // Leaderboards and the profile.
    void GetLeaderboardTop(const std::string& leaderboardID, int userCount, LeaderboardCallback successCallback = {},
                           engine::Callback failCallback = {});
    void GetLeaderboardAroundUser(const std::string& leaderboardID, int userCount,
                                  LeaderboardCallback successCallback = {}, engine::Callback failCallback = {});
    /// A score below 1 is sent as 1.
    void SetPersonalLeaderboardRecord(int score, const std::string& leaderboardID,
                                      engine::Callback successCallback = {}, engine::Callback failCallback = {});
    /// A name that the server refuses is a failure.
    void UpdatePlayerProfile(const std::string& name, engine::Callback successCallback = {},
                             engine::Callback failCallback = {});
    void GetPlayerProfile(ProfileCallback successCallback = {}, engine::Callback failCallback = {});

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override { SavePendingData(); }
    void OnDestroy() override;

    void CreateDataManagerAndInstallData();
    Data::DataManager& RequireDataManager() const;
    Data::Record GetData(const engine::TypeInfo& type) const;
    void OnServerStarted();
    void OnFirstLoadFinished();
    engine::Routine WaitForInstallation(engine::Callback onFinish) const;

    void OnMergeConflict(const std::string& otherUserId, const Data::Records& otherData,
                         const Server::MergeChoice& closeCallback);
    int GetArbitratingWeight(const Data::Records& otherData) const;
    void OnAccountsMerged(Server::AccountMergeOption decision);
    void LeaveAccount();

    static inline const engine::RunLocal<engine::Handle<TavrinManager>> _instance;

    /// Two accounts whose weights differ by less than this are left to the player to choose between.
    int _maxMergeConflictWeight = std::numeric_limits<int>::max();
    /// The first list serves every target that is neither of the two phones.
    std::vector<Utils::ELoginType> _debugSupportedProviders;
    std::vector<Utils::ELoginType> _iOSSupportedProviders;
    std::vector<Utils::ELoginType> _AndroidSupportedProviders;

    engine::Handle<Server::TavrinServer> m_TavrinServer;
    std::unique_ptr<Data::DataManager> m_DataManager;
    std::unique_ptr<Account::TavrinAccountMergeHandler> m_TavrinAccountMergeHandler;
    std::shared_ptr<Data::IDataConfigurator> m_DataConfigurator;
    engine::Callback m_OnInitCompleteCallback;
    /// The record types are installed, which is not to say that they have loaded.
    bool _dataLoaded = false;
    std::string _cachedZarnikID;
};

}  // namespace Zarnik::Tavrin::Managers
