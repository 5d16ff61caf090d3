#pragma once

#include "backend/records/profiles.hpp"
#include "engine/scene/component.hpp"

/// The sample's score and name, kept on the device and sent to the leaderboard "PVP" on request.
///
/// The first one lives across scene loads. A later one destroys itself and makes the first refresh.
class TavrinLeaderboardManager : public engine::Component {
public:
    REFLECT(TavrinLeaderboardManager, engine::Component)

    static engine::Handle<TavrinLeaderboardManager> Instance();

    /// Until one is set, a new random name at each call.
    static std::string DisplayName();
    static void SetDisplayName(const std::string& name);
    static int Score();
    static void SetScore(int score);

    void Init();
    void Refresh();

    /// A score of 0 is not sent.
    static void SendLeaderboardScore();
    static void GatherPlayerProfile();
    static void KeepServerUpToDate(const std::optional<TavrinHttp::PlayerData>& data);
    /// These two call back whether they succeed or fail.
    static void UpdatePlayerProfile(const engine::Callback& callback = {});
    void GatherLeaderboardTop(const engine::Callback& callback = {});

    /// The last top list, with the player at the place of the local score and not at that of the server's.
    std::vector<TavrinHttp::PlayerData> GetLeaderboardListWithPlayerInIt() const;
    static TavrinHttp::PlayerData CreatePlayerData();

private:
    void OnWake() override;

    static inline const engine::RunLocal<engine::Handle<TavrinLeaderboardManager>> _instance;

    std::vector<TavrinHttp::PlayerData> _topRecords;
};
