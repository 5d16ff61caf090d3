#include "backend/samples/leaderboard_example_ui.hpp"

#include "backend/samples/leaderboard_manager.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/controls/input_field.hpp"
#include "engine/ui/label.hpp"

#include <fmt/core.h>

#include <algorithm>

using Leaderboard = TavrinLeaderboardManager;

DESCRIBE(LeaderboardExampleUI) {
    FIELDS(_scoreText, _playerName, _leaderboardText);
    OPERATIONS(Hide, OnScorePlus, OnScoreMinus, OnNameChanged, PushToServer, LoadFromServer);
}

void LeaderboardExampleUI::Show() {
    // This reports a change, so the random name that a new player is shown is also the one that is sent.
    _playerName->SetText(Leaderboard::DisplayName());
    GetObject().SetActive(true);
}

void LeaderboardExampleUI::Hide() { GetObject().SetActive(false); }

void LeaderboardExampleUI::OnUpdate() { _scoreText->text = fmt::format("Score {}", Leaderboard::Score()); }

void LeaderboardExampleUI::OnScorePlus() { Leaderboard::SetScore(Leaderboard::Score() + 1); }

void LeaderboardExampleUI::OnScoreMinus() { Leaderboard::SetScore(std::max(Leaderboard::Score() - 1, 0)); }

void LeaderboardExampleUI::OnNameChanged() { Leaderboard::SetDisplayName(_playerName->text); }

void LeaderboardExampleUI::PushToServer() {
    Leaderboard::UpdatePlayerProfile();
    Leaderboard::SendLeaderboardScore();
}

void LeaderboardExampleUI::LoadFromServer() {
    Leaderboard::Instance()->GatherLeaderboardTop({this, &LeaderboardExampleUI::ShowRows});
}

void LeaderboardExampleUI::ShowRows() {
    std::string text;
    int index = 0;
    for (const TavrinHttp::PlayerData& row : Leaderboard::Instance()->GetLeaderboardListWithPlayerInIt()) {
        text += fmt::format("{} {} {}\n", index++, row.points, row.display_name.value_or(""));
    }
    _leaderboardText->text = std::move(text);
}
