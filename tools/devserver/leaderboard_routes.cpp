/*
 * Ranks players by score and serves their profiles. No ranking is stored: accounts hold bare
 * scores, and each request sorts them afresh into standings. Both listing routes cut a page out of
 * those standings by rank, while writing a score changes the account first and then reads the new
 * rank back.
 */
#include "devserver/routes.hpp"

#include <algorithm>
#include <array>
#include <charconv>

namespace devserver {
namespace {

constexpr int kDefaultLimit = 10;
constexpr std::size_t kLongestDisplayName = 64;

struct Standing {
    std::string userId;
    int score = 0;
    int rank = 0;
};

// A leaderboard exists as soon as it is named. The highest score ranks first.
std::vector<Standing> Standings(const Database& database, const std::string& leaderboard) {
    std::vector<Standing> standings;
    for (const auto& [userId, account] : database.accounts) {
        const auto score = account.scores.find(leaderboard);
        if (score != account.scores.end()) standings.push_back({userId, score->second});
    }
    // Accounts come in order of user id and the sort is stable, so ties keep that order and still
    // get different ranks. Scores of 50, 70 and 50 for a, b and c rank b first, a second and c
    // third.
    std::ranges::stable_sort(standings, std::ranges::greater(), &Standing::score);
    int rank = 0;
    for (Standing& standing : standings) standing.rank = ++rank;
    return standings;
}

// Absent, malformed, negative and overflowing numbers all give 0, because from_chars leaves the
// count untouched when it fails. Trailing text is ignored, so "12x" gives 12.
int CountIn(const Call& call, const std::string& key) {
    const std::string text = call.Query(key);
    int count = 0;
    std::from_chars(text.data(), text.data() + text.size(), count);
    return std::max(count, 0);
}

int LimitOf(const Call& call) {
    const int limit = CountIn(call, "limit");
    return limit > 0 ? limit : kDefaultLimit;
}

Json Card(const Database& database, const std::string& userId) {
    return {{"user_id", userId}, {"display_name", database.accounts.at(userId).displayName}};
}

// Takes the leaderboard from the path's first star, so it suits the listing routes but not
// WriteScore, whose path has none.
Json Row(const Call& call, const Standing& standing) {
    Json card = Card(call.database, standing.userId);
    card["points"] = standing.score;
    card["position_in_ranking"] = standing.rank;
    return {{"player_data", card}, {"leaderboard_id", call.pathValues.at(0)}};
}

// The owners' records are gathered from the whole ranking, whether or not they fall on the page.
// The total also counts the whole ranking.
Json Page(const Call& call, const std::vector<Standing>& standings, int offset,
          const std::vector<std::string>& owners) {
    Json records = Json::array();
    Json ownerRecords = Json::array();
    for (const Standing& standing : standings) {
        // An offset of 20 and a limit of 10 give ranks 21 to 30. Subtracting avoids the overflow
        // that adding a large offset and limit could cause.
        if (standing.rank > offset && standing.rank - offset <= LimitOf(call)) records.push_back(Row(call, standing));
        if (std::ranges::count(owners, standing.userId) > 0) ownerRecords.push_back(Row(call, standing));
    }
    return {{"records", records}, {"owner_records", ownerRecords}, {"total", standings.size()}};
}

Json ListTop(const Call& call) {
    std::vector<std::string> owners;
    for (const auto& [key, value] : call.request.query) {
        if (key == "owner_ids") owners.push_back(value);
    }
    return Page(call, Standings(call.database, call.pathValues.at(0)), CountIn(call, "offset"), owners);
}

Json ListAroundOwner(const Call& call) {
    const std::string& owner = call.pathValues.at(1);
    const auto standings = Standings(call.database, call.pathValues.at(0));
    const auto own = std::ranges::find(standings, owner, &Standing::userId);
    // An owner without a score gets empty lists and a total of 0, not an error.
    if (own == standings.end()) return Page(call, {}, 0, {});
    // Puts the owner near the middle: rank 8 with a limit of 5 gives offset 5, hence ranks 6 to
    // 10. Near the top the offset stops at 0, and near the bottom the page is shorter.
    return Page(call, standings, std::max(own->rank - 1 - LimitOf(call) / 2, 0), {owner});
}

// The latest score stands, so that the sample's minus button shows too.
Json WriteScore(const Call& call) {
    const std::string leaderboard = call.body.at("leaderboard_id");
    // A missing score throws before the entry is made, since the right side of an assignment is
    // evaluated first.
    call.OwnAccount().scores[leaderboard] = call.body.at("score");

    const auto standings = Standings(call.database, leaderboard);
    // The search cannot fail, because the caller's score has just been stored under the same lock.
    const Standing& own = *std::ranges::find(standings, call.userId, &Standing::userId);
    return {{"leaderboard_id", leaderboard}, {"owner_id", own.userId}, {"score", own.score}, {"rank", own.rank}};
}

Json GetProfile(const Call& call) { return {{"player_profile", Card(call.database, call.userId)}}; }

Json UpdateProfile(const Call& call) {
    if (call.body.contains("display_name")) {
        const std::string name = call.body.at("display_name");
        // The length is in bytes, not characters. A bad name is reported in the result member of a
        // normal reply, and the old name stays.
        if (name.empty() || name.size() > kLongestDisplayName) return {{"result", "INVALID_DISPLAY_NAME"}};
        call.OwnAccount().displayName = name;
    }
    return {{"player_profile", Card(call.database, call.userId)}, {"result", "SUCCESS"}};
}

constexpr std::array kRoutes{
    Route{"GET", "/v2/leaderboard/player_data/*", Authority::Session, ListTop},
    Route{"GET", "/v2/leaderboard/player_data/*/owner/*", Authority::Session, ListAroundOwner},
    Route{"POST", "/v2/leaderboard/record/write", Authority::Session, WriteScore},
    Route{"POST", "/v2/player_profile", Authority::Session, GetProfile},
    Route{"POST", "/v2/player_profile/update", Authority::Session, UpdateProfile},
};

}  // namespace

std::span<const Route> LeaderboardRoutes() { return kRoutes; }

}  // namespace devserver
