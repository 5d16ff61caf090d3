/*
 * Builds the menu's rank list: ten copies of a template row around the saved rank, with the player
 * in the seventh. Names are drawn once at the start, star counts are computed from the saved
 * score, and the bots' flags are picked at random from PlayerInfo.
 */
#include "screens/race/player_leaderboard.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "foundation/save/game_data_meta.hpp"
#include "screens/race/player_info.hpp"
#include "screens/race/rivals.hpp"

using namespace engine;

namespace {

constexpr int kRows = 10;
constexpr int kPlayerRow = 6;
constexpr int kNames = 11;
/// The stars that the top row has more than the player.
constexpr int kTopRowLead = 15;

int StarsOfRow(int row, int playerStars) {
    if (row == kPlayerRow) return playerStars;
    // With 20 stars, rows 0 to 5 get 35 down to 30 and rows 7 to 9 get 12 down to 10; a player
    // with few stars leaves the lower rows at 0.
    return row < kPlayerRow ? playerStars + kTopRowLead - row : std::max(playerStars - row - 1, 0);
}

}  // namespace

DESCRIBE(LeaderboardBanner) {
    FIELDS(rankText, profilePic, nameText, levelText, bannerImage, bannerTag, bannerPlayerRankTag, bannerPlayer,
           bannerOther);
}

void LeaderboardBanner::SetData(int rank, int level, std::string name, std::string_view /*countryCode*/,
                                bool isPlayer) {
    bannerImage->sprite = isPlayer ? bannerPlayer : bannerOther;
    if (isPlayer) {
        bannerTag->sprite = bannerPlayerRankTag;
    } else if (const Handle<PlayerInfo> info = PlayerInfo::Instance(); info && !info->flags.empty()) {
        // The player's row, and a bot's when there are no flags, keeps the template's picture.
        profilePic->sprite = Service<Random>().Pick(info->flags);
    }
    rankText->text = std::to_string(rank);
    levelText->text = std::to_string(level);
    nameText->text = std::move(name);
}

DESCRIBE(PlayerLeaderboard) {
    INJECTED(_gameData);
    FIELDS(tempLeaderW, namePool);
    STATE(m_BotsNames);
}

void PlayerLeaderboard::OnStart() {
    m_BotsNames = LoadRecord<Rivals>(namePool).DrawNicknames(kNames);
    Rebuild();
}

void PlayerLeaderboard::Rebuild() {
    const Handle<Object> list = tempLeaderW->Parent();
    // Child 0 is the template, which must survive to be copied below.
    for (int index = 1; index < list->ChildCount(); ++index) list->Child(index)->Destroy();
    tempLeaderW->SetActive(false);

    for (int row = 0; row < kRows; ++row) {
        const bool isPlayer = row == kPlayerRow;
        const Handle<Object> banner = Instantiate(tempLeaderW, list);
        banner->SetActive(true);
        // Row 6 gets the saved rank itself: at 100, the list runs from 94 to 103.
        banner->Get<LeaderboardBanner>()->SetData(_gameData->GetLeaderBoardPastRank() + row - kPlayerRow,
                                                  StarsOfRow(row, _gameData->GetLeaderBoardScore()),
                                                  isPlayer ? kPlayerRowName : m_BotsNames[row], {}, isPlayer);
    }
}
