/*
 * Writes a row's texts and runs its scaling and sliding. Init fills the row once, UpdateMe changes
 * its figures afterwards, and HighLightMe followed by a started DeLightMe makes one lift and
 * settling.
 */
#include "screens/race/lb_slote.hpp"

#include "engine/motion/tween.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

using namespace engine;

namespace {

constexpr float kLiftedScale = 1.4F;
// Above 1, so the player's row stays enlarged after a climb.
constexpr float kSettledScale = 1.25F;
constexpr float kScaleSeconds = 0.6F;
constexpr float kSettlePause = 0.1F;

}  // namespace

DESCRIBE(LB_Slote) {
    FIELDS(m_TextName, m_TextRank, m_TextScore, changeForPlayer, changeForPlayer_To, m_FlagImage);
    STATE(m_Rank, m_IsPlayer);
}

void LB_Slote::Init(std::string name, int rank, int score, bool isPlayer, Sprite flag) {
    m_IsPlayer = isPlayer;
    m_TextName->text = std::move(name);
    UpdateMe(score, rank);
    if (isPlayer) return;
    // UpdateMe has just switched the score label on, so a bot's is hidden after it; later updates
    // with kUnchanged leave it hidden.
    m_TextScore->GetObject().SetActive(false);
    m_FlagImage->sprite = std::move(flag);
    changeForPlayer.at(0)->sprite = changeForPlayer_To.at(0);
}

void LB_Slote::UpdateMe(int score, int rank) {
    if (rank != kUnchanged) {
        m_Rank = rank;
        m_TextRank->text = std::to_string(rank);
    }
    UpdateScore(score);
}

void LB_Slote::UpdateScore(int score) {
    if (score == kUnchanged) return;
    m_TextScore->GetObject().SetActive(true);
    m_TextScore->text = std::to_string(score);
}

void LB_Slote::HighLightMe() {
    // A climb that is taken over by another must not put the row down half way.
    StopAllRoutines();
    TweenScale(GetObject(), kLiftedScale, kScaleSeconds).SetEase(Ease::OutBack);
}

Routine LB_Slote::DeLightMe(float delay) {
    // While it waits here, HighLightMe can still cancel it by stopping the row's routines; the row
    // then stays lifted until the next DeLightMe.
    co_await Seconds(delay);
    TweenScale(GetObject(), kSettledScale, kScaleSeconds).SetEase(Ease::OutBack);
    co_await Seconds(kSettlePause);
}

void LB_Slote::GotToPosition(float localY, float duration, float delay) {
    TweenLocalPosition(GetObject(), Axis::Y, localY, duration).SetEase(Ease::OutSine).SetDelay(delay);
}
