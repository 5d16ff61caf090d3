/*
 * Runs the race panel: a climb is drawn and saved first, and the rows, the scrolling list and the
 * counters then act it out. GetRankData settles both scores and ranks, Create builds the rows
 * around pastRank, and after a pause StartAnim scrolls the bots past the player's row until
 * UpdateBotRank sets the final figures. InitLeaderDataX2 starts a second climb over the same rows,
 * so pastRank must stay the rank they were built around. The weekly countdown runs beside this and
 * reschedules itself until the week is over.
 */
#include "screens/race/lb_main.hpp"

#include "engine/core/random.hpp"
#include "engine/platform/stores.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/text/captions.hpp"
#include "foundation/save/game_data_meta.hpp"
#include "foundation/sound/event_audio_manager.hpp"
#include "foundation/sound/haptic_manager.hpp"
#include "screens/meta/ui_game_manager.hpp"
#include "screens/race/lb_gift.hpp"
#include "screens/race/lb_slote.hpp"
#include "screens/race/race_rules.hpp"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

constexpr float kInitDelay = 0.01F;
constexpr float kClimbDelay = 3;
/// Rows on either side of the climb, so that the list never shows an end.
constexpr int kMarginRows = 5;
/// Rows above those, for the bonus to climb through.
constexpr int kBonusRows = 60;

constexpr float kClimbSeconds = 4;
constexpr float kLeastExtraSeconds = 0.5F;
constexpr float kMostExtraSeconds = 2;
/// Before the list comes to rest.
constexpr float kSettleLead = 0.1F;
constexpr float kArrivalLead = 0.05F;
constexpr float kRippleSeconds = 0.2F;
constexpr float kRippleInterval = 0.02F;

constexpr float kLeaderDelay = 0.2F;
constexpr float kLeaderSeconds = 1;
constexpr float kLeaderRise = 245;
constexpr float kLeaderListRise = 250;

constexpr float kCountdownInterval = 1;
constexpr float kNewWeekDelay = 0.2F;
constexpr float kGiftDelay = 3;
constexpr int kPaceSetters = 4;

struct Prize {
    int coins;
    int others;
};
// Indexed by rank minus one. The third place has no coins, which hides the coin line.
constexpr std::array<Prize, 3> kPodiumPrizes{{{400, 6}, {250, 3}, {0, 2}}};

}  // namespace

DESCRIBE(LB_Main) {
    INJECTED(_gameData);
    FIELDS(m_PlayerSlotObject, m_SlotOffset, m_N1, m_BotsAnimationEasing, namePool, confit, timeWeekly, namesTopRank,
           flagsTopRank, giftPage);
    STATE(m_PlayerSlot, m_BotSlotList, pastRank, newRank, m_PastScore, m_NewScore, whatchedRV, race_timeLeft,
          starsNumber);
    OPERATIONS(CollectGift);
}

void LB_Main::OnStart() {
    _rivals = LoadRecord<Rivals>(namePool);
    m_FlagList = _rivals.flags;
    Invoke(&LB_Main::InitLeaderData, kInitDelay);
}

void LB_Main::InitLeaderData() {
    GetRankData();
    starsNumber = std::max(starsNumber, 1);
    Invoke([this] { StartAnim(); }, kClimbDelay);

    // A climb from 120 to 70 gives 50 + 5 + 60 = 115 rows, ranks 119 down to 5; AddBot drops those
    // that would fall below 1.
    const int rowsAbove = pastRank - newRank + kMarginRows + kBonusRows;
    Create(pastRank, static_cast<int>(m_PastScore), kMarginRows, rowsAbove,
           _rivals.DrawNicknames(kMarginRows + rowsAbove));
    LoadTopRankedData();
    StartCountdown();
}

void LB_Main::GetRankData() {
    starsNumber = UIGameManager::sharedInstance()->levelStars;
    // The score took these stars as the level drove off; the race shows them arriving.
    m_NewScore = static_cast<float>(_gameData->GetLeaderBoardScore());
    m_PastScore = std::max(m_NewScore - static_cast<float>(starsNumber), 0.0F);
    const RaceRules::Climb climb = RaceRules::DrawClimb(_gameData->GetLeaderBoardPastRank(), starsNumber);
    pastRank = climb.from;
    newRank = climb.to;
    // The new rank is stored before anything moves, so leaving the screen during the climb does
    // not lose it.
    Service<Preferences>().SetInt("PastRank", newRank);
    _gameData->SaveLeaderBoardRank(newRank);
}

void LB_Main::AddStarsToScore(int stars) {
    // The saved score already holds the level's own stars, so the second climb starts from it: at
    // 105 with 10 doubled stars, the half of 5 leads to 110.
    m_PastScore = static_cast<float>(_gameData->GetLeaderBoardScore());
    m_NewScore = m_PastScore + static_cast<float>(stars);
    _gameData->SaveLeaderBoardScore(static_cast<int>(m_NewScore));
}

void LB_Main::InitLeaderDataX2() {
    whatchedRV = true;
    AddStarsToScore(UIGameManager::sharedInstance()->levelStars / 2);
    newRank = RaceRules::DrawBonusRank(newRank);
    _gameData->SaveLeaderBoardRank(newRank);
    Invoke([this] { StartAnim(); }, kClimbDelay);

    // A redrawn rank can lie beyond the rows that were built.
    int topRank = std::ranges::min(_startingRanks);
    // With rows up to rank 35 and a new rank of 30, the margin reaches 25, so 10 more bots are
    // added, ranks 34 down to 25.
    const int missingRows = std::max(topRank - (newRank - kMarginRows), 0);
    for (const std::string& name : _rivals.DrawNicknames(missingRows)) AddBot(name, --topRank, pastRank);
}

void LB_Main::Create(int rank, int score, int rowsBelow, int rowsAbove, const std::vector<std::string>& names) {
    // The player's row is a child of this object, while AddBot puts the bots beside the template,
    // so scrolling the bots leaves it in place.
    const Handle<Object> row = Instantiate(m_PlayerSlotObject, &GetObject());
    row->SetLocalPosition(Vec3(0));
    m_PlayerSlot = row->Get<LB_Slote>();
    m_PlayerSlot->Init(kPlayerRowName, rank, score, true, {});
    row->SetActive(true);
    // This also sets the counters from which OnScrolled steps; the rank counter is not set again
    // when a climb starts.
    UpdateScoreToShow(score, rank);

    m_BotSlotList.clear();
    _startingRanks.clear();
    for (int index = 0; index < rowsBelow; ++index) AddBot(names.at(index), rank + 1 + index, rank);
    for (int index = 0; index < rowsAbove; ++index) AddBot(names.at(rowsBelow + index), rank - 1 - index, rank);
}

void LB_Main::AddBot(const std::string& name, int rank, int playerRank) {
    // A skipped bot enters neither m_BotSlotList nor _startingRanks, so one index serves both.
    if (rank < 1) return;
    const Handle<Object> row = Instantiate(m_PlayerSlotObject, m_PlayerSlotObject->Parent());
    row->SetLocalPosition({0, RowHeight(rank, playerRank), 0});
    m_BotSlotList.push_back(row->Get<LB_Slote>());
    m_BotSlotList.back()->Init(name, rank, 0, false, RandomFlag());
    _startingRanks.push_back(rank);
    row->SetActive(true);
}

// Heights are relative to the rank the rows were built around, and a better rank lies higher: with
// playerRank 120, rank 118 sits two offsets up.
float LB_Main::RowHeight(int rank, int playerRank) const {
    return m_SlotOffset * static_cast<float>(playerRank - rank);
}

Sprite LB_Main::RandomFlag() const { return Service<Random>().Pick(m_FlagList); }

void LB_Main::LoadTopRankedData() {
    const std::vector<std::string> names = _rivals.DrawNicknames(static_cast<int>(namesTopRank.size()));
    for (int place = 0; place < std::ssize(names); ++place) {
        const bool isPlayer = place + 1 == newRank;
        namesTopRank[place]->text = isPlayer ? Translate("AB_EPISODE_RACE_03") : names[place];
        if (!isPlayer) flagsTopRank.at(place)->sprite = RandomFlag();
    }
}

void LB_Main::StartAnim() {
    m_ScoreShowed = static_cast<int>(m_PastScore);
    StartAnim(pastRank, newRank, kClimbSeconds + Service<Random>().Range(kLeastExtraSeconds, kMostExtraSeconds));
}

void LB_Main::StartAnim(int fromRank, int toRank, float duration) {
    // This stops the row's routines, so it must run before DeLightMe is started on the same row.
    m_PlayerSlot->HighLightMe();
    m_PlayerSlot->StartRoutine(m_PlayerSlot->DeLightMe(duration - kSettleLead));

    // Only one climb may move the list. The target below is a height and not a distance, so a new
    // climb continues from where the list is: 120 to 70 ends 50 offsets down, and a later 120 to
    // 40 goes on to 80.
    _climb.Kill();
    PreviousScrollingPosition = m_N1->LocalPosition().y;
    // The final figures come just before the list stops, and the check for first place 0.15 s
    // after it.
    const float arrival = duration - kArrivalLead;
    _climb = Sequence(*this)
                 .Append(TweenLocalPosition(*m_N1, Axis::Y, -RowHeight(toRank, fromRank), duration)
                             .SetEase(m_BotsAnimationEasing)
                             .OnUpdate({this, &LB_Main::OnScrolled}))
                 .InsertCallback(arrival, {this, [=, this] { UpdateBotRank(toRank, fromRank); }})
                 .InsertCallback(arrival + kLeaderDelay, {this, &LB_Main::MoveIfNumber1});
}

void LB_Main::OnScrolled() {
    const float position = m_N1->LocalPosition().y;
    // Only downward movement beyond the threshold counts, and a call makes at most one step,
    // however far the list moved. The counters can therefore lag behind the list; UpdateBotRank
    // sets them to the final values.
    if (PreviousScrollingPosition - position <= SCROLL_THRESHOLD) return;
    PreviousScrollingPosition = position;
    UpdateText();
    if (const auto audio = EventAudioManager::Instance()) audio->PlayLeaderboardScrollEvent();
}

void LB_Main::UpdateText() {
    UpdateScoreToShow(std::min(m_ScoreShowed + 1, static_cast<int>(m_NewScore)), std::max(_RankToShowed - 1, newRank));
}

void LB_Main::UpdateScoreToShow(int score, int rank) {
    m_ScoreShowed = score;
    _RankToShowed = rank;
    m_PlayerSlot->UpdateMe(score, rank);
}

void LB_Main::UpdateBotRank(int toRank, int fromRank) {
    UpdateScoreToShow(static_cast<int>(m_NewScore), toRank);
    HapticManager::PlayLightHaptic();
    if (const auto audio = EventAudioManager::Instance()) audio->PlayLeaderboardScrollStopEvent();
    if (confit) {
        // Switching it off first makes the later call a real activation, also when an earlier
        // climb left it on.
        confit->SetActive(false);
        confit->SetAsLastSibling();
        confit->SetPosition(m_PlayerSlot->GetObject().Position());
        confit->SetActive(true);
    }

    // Going by the starting ranks, a bot drops only once however many climbs pass it.
    for (std::size_t index = 0; index < m_BotSlotList.size(); ++index) {
        LB_Slote& bot = *m_BotSlotList[index];
        const int start = _startingRanks[index];
        // Bots from the new rank up to the old one move down by one: after 120 to 70, those that
        // started at 70 to 119 get 71 to 120, which frees 70 for the player.
        const int rank = toRank <= start && start < fromRank ? start + 1 : start;
        if (rank == bot.m_Rank) continue;
        bot.UpdateMe(LB_Slote::kUnchanged, rank);
        // The drop spreads away from the player: the bot from rank 70 moves at once, the one from
        // 75 after 0.1 s.
        const float delay = static_cast<float>(std::abs(start - toRank)) * kRippleInterval;
        bot.GotToPosition(RowHeight(rank, fromRank), kRippleSeconds, delay);
    }
}

void LB_Main::MoveIfNumber1() {
    if (newRank != 1) return;
    const auto raise = [](LB_Slote& row, float rise) {
        row.GotToPosition(row.GetObject().LocalPosition().y + rise, kLeaderSeconds, 0);
    };
    for (const Handle<LB_Slote>& bot : m_BotSlotList) raise(*bot, kLeaderListRise);
    raise(*m_PlayerSlot, kLeaderRise);
}

void LB_Main::StartCountdown() {
    // Without a readable week end, a week must begin before the countdown, which would otherwise
    // return without scheduling itself.
    if (!RaceRules::WeekEnd()) {
        SaveLBTime();
        for (int bot = 1; bot <= kPaceSetters; ++bot) PreDefineStars(bot);
    }
    WeeklyLBTime();
}

bool LB_Main::WeeklyLBTime() {
    const std::optional<DateTime> end = RaceRules::WeekEnd();
    if (!end) return false;
    race_timeLeft = end->SecondsSince(DateTime::UtcNow());
    if (race_timeLeft >= 0) {
        timeWeekly->text = RaceRules::CountdownText(race_timeLeft);
        Invoke(&LB_Main::WeeklyLBTime, kCountdownInterval);
        return false;
    }
    timeWeekly->text = "Race Finished!";
    Invoke(&LB_Main::SaveLBTime, kNewWeekDelay);
    Invoke(&LB_Main::ShowGiftPage, kGiftDelay);
    return true;
}

void LB_Main::SaveLBTime() { RaceRules::BeginWeek(); }

void LB_Main::PreDefineStars(int bot) { RaceRules::DrawBotStars(bot); }

void LB_Main::ShowGiftPage() {
    if (newRank > std::ssize(kPodiumPrizes)) return;
    const Prize prize = kPodiumPrizes.at(newRank - 1);
    giftPage->SetActive(true);
    giftPage->Get<LB_Gift>()->UpdateText(prize.coins, prize.others, prize.others);
}

void LB_Main::CollectGift() { giftPage->SetActive(false); }
