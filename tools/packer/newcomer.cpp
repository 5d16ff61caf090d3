#include "packer/newcomer.hpp"

#include "packer/bay.hpp"

#include <algorithm>
#include <optional>

namespace packer {
namespace {

constexpr int kWhole = 1000;
constexpr int kPassingFill = 800;
constexpr int kHundred = 100;

// How a place looks, counted in touching faces.
constexpr int kGapPenalty = 4;
constexpr int kHeightPenalty = 2;

struct Move {
    const Pose* pose;
    Cell at;
    int appeal;
};

std::optional<Move> BestMove(const Bay& bay, const Item& item, int mostTurns, int misjudgement,
                             engine::Random& random) {
    std::optional<Move> best;
    for (const Pose& pose : item.poses) {
        if (pose.turns > mostTurns) continue;
        for (int z = bay.Size().z - pose.size.z; z >= 0; --z) {
            for (int x = 0; x + pose.size.x <= bay.Size().x; ++x) {
                const Cell at = bay.Landing(pose, x, z);
                if (!bay.Encloses(pose, at)) continue;
                const int appeal = bay.Contacts(pose, at) - kGapPenalty * bay.GapsUnder(pose, at) -
                                   kHeightPenalty * at.y + random.Range(0, misjudgement + 1);
                if (!best || appeal > best->appeal) best = Move{&pose, at, appeal};
            }
        }
    }
    return best;
}

// One who finds no place for the item as it comes or turned once keeps tapping it.
std::optional<Move> BestMove(const Bay& bay, const Item& item, const Habits& habits, engine::Random& random) {
    std::optional<Move> best = BestMove(bay, item, habits.mostTurns, habits.misjudgement, random);
    if (!best && std::ranges::any_of(item.poses, [&](const Pose& pose) { return pose.turns > habits.mostTurns; })) {
        best = BestMove(bay, item, std::ranges::max(item.poses, {}, &Pose::turns).turns, habits.misjudgement, random);
    }
    return best;
}

// The drag starts at the doors' corner, so a hand that stops early leaves the item a cell short of the aim.
Cell Slipped(const Bay& bay, const Move& move, engine::Random& random) {
    Cell at = move.at;
    (random.Range(0, 2) == 0 ? at.x : at.z) -= 1;
    if (at.x < 0 || at.z < 0) return move.at;
    at = bay.Landing(*move.pose, at.x, at.z);
    return bay.Encloses(*move.pose, at) ? at : move.at;
}

// The cells filled in one try.
int Play(const Level& level, const Habits& habits, engine::Random& random) {
    Bay bay(level.plan.truck);
    for (const Placement& placement : level.fixed) bay.Put(*placement.pose, placement.at);
    std::vector<const Item*> shelf;
    for (const Placement& placement : level.shelf) shelf.push_back(placement.item);

    int filled = 0;
    while (!shelf.empty()) {
        std::optional<Move> best;
        std::size_t chosen = 0;
        for (std::size_t index = 0; index < shelf.size() && index < habits.itemsInSight;) {
            const std::optional<Move> move = BestMove(bay, *shelf[index], habits, random);
            if (!move) {
                // Stacks only grow, so it will never fit again.
                shelf.erase(shelf.begin() + static_cast<std::ptrdiff_t>(index));
                continue;
            }
            if (!best || move->appeal > best->appeal + habits.frontBias) {
                best = move;
                chosen = index;
            }
            ++index;
        }
        if (!best) break;
        // One who never slips draws no chance for it, so that the earlier newcomer's levels can be dealt again.
        const bool slips = habits.slips > 0 && random.Range(0, kHundred) < habits.slips;
        bay.Put(*best->pose, slips ? Slipped(bay, *best, random) : best->at);
        filled += shelf[chosen]->CubeCount();
        shelf.erase(shelf.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
    return filled;
}

}  // namespace

Score MeasureNewcomer(const Level& level, int tries, engine::Random& random, const Habits& habits) {
    const int freeCells = level.FreeCells();
    int filledInAll = 0;
    int passes = 0;
    for (int round = 0; round < tries; ++round) {
        const int filled = Play(level, habits, random);
        filledInAll += filled;
        if (filled * kWhole >= freeCells * kPassingFill) ++passes;
    }
    return {.meanFill = filledInAll * kWhole / (freeCells * tries), .passRate = passes * kWhole / tries};
}

}  // namespace packer
