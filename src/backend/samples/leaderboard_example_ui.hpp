#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class InputField;
class Label;
}  // namespace engine

/// Edits the sample's score and name, sends them, and lists the leaderboard.
class LeaderboardExampleUI : public engine::Component {
public:
    REFLECT(LeaderboardExampleUI, engine::Component)

    void Show();
    void Hide();

    void OnScorePlus();
    void OnScoreMinus();
    void OnNameChanged();
    void PushToServer();
    void LoadFromServer();

private:
    void OnUpdate() override;
    void ShowRows();

    engine::Handle<engine::Label> _scoreText;
    engine::Handle<engine::InputField> _playerName;
    engine::Handle<engine::Label> _leaderboardText;
};
