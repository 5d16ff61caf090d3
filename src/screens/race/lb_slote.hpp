#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// One row (slot) of the race. The template looks like the player's; `Init` makes a bot's of it.
class LB_Slote : public engine::Component {
public:
    REFLECT(LB_Slote, engine::Component)

    /// For a score or a rank that is to stay as it is.
    static constexpr int kUnchanged = -1;

    /// A bot shows its flag and keeps its score to itself.
    void Init(std::string name, int rank, int score, bool isPlayer, engine::Sprite flag);
    void UpdateMe(int score, int rank);
    void UpdateScore(int score);
    /// Lifts the row out of the list, and lets it settle again.
    void HighLightMe();
    engine::Routine DeLightMe(float delay);
    void GotToPosition(float localY, float duration, float delay);

    engine::Handle<engine::Label> m_TextName;
    engine::Handle<engine::Label> m_TextRank;
    engine::Handle<engine::Label> m_TextScore;
    /// The images that differ between the player and a bot, and a bot's sprites for them.
    std::vector<engine::Handle<engine::Image>> changeForPlayer;
    std::vector<engine::Sprite> changeForPlayer_To;
    int m_Rank = 0;
    bool m_IsPlayer = false;
    engine::Handle<engine::Image> m_FlagImage;
};
