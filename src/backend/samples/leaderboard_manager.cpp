#include "backend/samples/leaderboard_manager.hpp"

#include "backend/accounts/tavrin_manager.hpp"
#include "backend/records/leaderboards.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/stores.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"

#include <algorithm>

using namespace engine;
using TavrinHttp::PlayerData;
using Zarnik::Tavrin::Managers::TavrinManager;

DESCRIBE(TavrinLeaderboardManager) { OPERATIONS(Init); }

namespace {

constexpr const char* kNameKey = "ZK_example_PlayerName";
constexpr const char* kScoreKey = "ZK_example_Score";
constexpr const char* kLeaderboardId = "PVP";
constexpr int kTopRows = 100;
constexpr int kRandomNames = 9999;

}  // namespace

Handle<TavrinLeaderboardManager> TavrinLeaderboardManager::Instance() {
    if (!*_instance) *_instance = Service<World>().FindFirst<TavrinLeaderboardManager>();
    return *_instance;
}

std::string TavrinLeaderboardManager::DisplayName() {
    const Preferences& preferences = Service<Preferences>();
    if (preferences.HasKey(kNameKey)) return preferences.GetString(kNameKey);
    return "player" + std::to_string(Service<Random>().Range(0, kRandomNames));
}

void TavrinLeaderboardManager::SetDisplayName(const std::string& name) {
    Service<Preferences>().SetString(kNameKey, name);
}

int TavrinLeaderboardManager::Score() { return Service<Preferences>().GetInt(kScoreKey); }

void TavrinLeaderboardManager::SetScore(int score) { Service<Preferences>().SetInt(kScoreKey, score); }

void TavrinLeaderboardManager::OnWake() {
    const Handle<TavrinLeaderboardManager> kept = *_instance;
    if (kept && kept.Get() != this) {
        GetObject().Destroy();
        return kept->Refresh();
    }
    if (!GetObject().Parent()) GetObject().KeepAcrossScenes();
    *_instance = this;
}

void TavrinLeaderboardManager::Init() {
    if (Instance().Get() == this) Refresh();
}

void TavrinLeaderboardManager::Refresh() {
    // After a change of account the scene comes back before the backend has been started again.
    const Handle<TavrinManager> backend = TavrinManager::Instance();
    if (!backend || backend->UserId().empty()) return;
    SendLeaderboardScore();
    GatherPlayerProfile();
    GatherLeaderboardTop();
}

void TavrinLeaderboardManager::SendLeaderboardScore() {
    if (Score() > 0) TavrinManager::Instance()->SetPersonalLeaderboardRecord(Score(), kLeaderboardId);
}

void TavrinLeaderboardManager::GatherPlayerProfile() {
    TavrinManager::Instance()->GetPlayerProfile(&KeepServerUpToDate,
                                                [] { Log::Error("Something went wrong collecting online profile"); });
}

void TavrinLeaderboardManager::KeepServerUpToDate(const std::optional<PlayerData>& data) {
    if (!data || data->display_name != DisplayName()) UpdatePlayerProfile();
}

void TavrinLeaderboardManager::UpdatePlayerProfile(const Callback& callback) {
    TavrinManager::Instance()->UpdatePlayerProfile(DisplayName(), callback, callback);
}

void TavrinLeaderboardManager::GatherLeaderboardTop(const Callback& callback) {
    const auto keep = [this, callback](const TavrinHttp::LeaderboardPlayerDataRecordList& reply) {
        std::vector<PlayerData> rows;
        for (const auto& record : reply.records) {
            if (record.player_data) rows.push_back(*record.player_data);
        }
        if (!rows.empty()) _topRecords = std::move(rows);
        callback();
    };
    TavrinManager::Instance()->GetLeaderboardTop(kLeaderboardId, kTopRows, {this, keep}, callback);
}

std::vector<PlayerData> TavrinLeaderboardManager::GetLeaderboardListWithPlayerInIt() const {
    const PlayerData own = CreatePlayerData();
    std::vector<PlayerData> rows = _topRecords;
    std::erase_if(rows, [&](const PlayerData& row) { return row.user_id == own.user_id; });
    if (own.points > 0) {
        rows.insert(std::ranges::find_if(rows, [&](const PlayerData& row) { return row.points <= own.points; }), own);
    }
    return rows;
}

PlayerData TavrinLeaderboardManager::CreatePlayerData() {
    return {.user_id = TavrinManager::Instance()->UserId(), .display_name = DisplayName(), .points = Score()};
}
