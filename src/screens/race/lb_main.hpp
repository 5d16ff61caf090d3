#pragma once

#include "engine/motion/curve.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/component.hpp"
#include "screens/race/rivals.hpp"

namespace engine {
class Image;
class Label;
}  // namespace engine
class GameDataMeta;
class LB_Slote;

/// The race panel of the level-complete screen ("LB" is leaderboard). When it starts it adds the level's stars to the
/// saved score and saves a better rank; the climb past the bots is only the show of that.
///
/// The player's row stands still, and the list of bots scrolls behind it.
class LB_Main : public engine::Component {
public:
    REFLECT(LB_Main, engine::Component)
    using ObjectHandle = engine::Handle<engine::Object>;

    /// Counts the level's stars again, which the HUD has just doubled, and climbs on.
    void InitLeaderDataX2();
    /// Builds the player's row and the bots around it, as far up as rank 1. `names` has one for each bot.
    void Create(int rank, int score, int rowsBelow, int rowsAbove, const std::vector<std::string>& names);
    /// `fromRank` is the one that the rows were built around. A climb under way is taken over where it is.
    void StartAnim(int fromRank, int toRank, float duration);
    void StopAnim() {}
    /// Ends a climb: the bots that were passed drop one place.
    void UpdateBotRank(int toRank, int fromRank);
    void UpdateScoreToShow(int score, int rank);
    void MoveIfNumber1();

    /// Runs the week's countdown, if a week has begun. True when it finds the week over.
    bool WeeklyLBTime();
    /// Begins a new week.
    void SaveLBTime();
    void PreDefineStars(int bot);
    /// Only for a place on the podium.
    void ShowGiftPage();
    void CollectGift();

    /// The template of a row.
    ObjectHandle m_PlayerSlotObject;
    /// From one row to the next.
    float m_SlotOffset = 0;
    engine::Handle<LB_Slote> m_PlayerSlot;
    std::vector<engine::Handle<LB_Slote>> m_BotSlotList;
    /// The list that scrolls.
    ObjectHandle m_N1;
    engine::Curve m_BotsAnimationEasing;
    /// The address of the `Rivals`.
    std::string namePool;
    /// Confetti.
    ObjectHandle confit;
    int pastRank = 1000;
    int newRank = 970;
    float m_PastScore = 99;
    float m_NewScore = 200;
    engine::Handle<engine::Label> timeWeekly;
    /// The podium, from rank 1.
    std::vector<engine::Handle<engine::Label>> namesTopRank;
    std::vector<engine::Handle<engine::Image>> flagsTopRank;
    /// Whether the bonus video was watched.
    bool whatchedRV = false;
    ObjectHandle giftPage;
    /// In seconds.
    double race_timeLeft = 0;
    int starsNumber = 1;

private:
    /// How far the list scrolls for one step of the player's counters.
    static constexpr float SCROLL_THRESHOLD = 128;

    void OnStart() override;
    void InitLeaderData();
    void GetRankData();
    void AddStarsToScore(int stars);
    void LoadTopRankedData();
    void StartCountdown();
    void AddBot(const std::string& name, int rank, int playerRank);
    float RowHeight(int rank, int playerRank) const;
    engine::Sprite RandomFlag() const;
    void StartAnim();
    void OnScrolled();
    void UpdateText();

    engine::Handle<GameDataMeta> _gameData;
    Rivals _rivals;
    std::vector<engine::Sprite> m_FlagList;
    /// What each row of `m_BotSlotList` ranked before the player passed anyone.
    std::vector<int> _startingRanks;
    /// What the player's row shows during a climb.
    int m_ScoreShowed = 0;
    int _RankToShowed = 0;
    float PreviousScrollingPosition = 0;
    engine::Tween _climb;
};
