#include "packer/newcomer.hpp"

#include "packer/bay.hpp"

#include <optional>

namespace packer {
namespace {

constexpr int kWhole = 1000;
constexpr int kPassingFill = 800;

// About as many as the screen shows of the shelf.
constexpr std::size_t kItemsInSight = 3;
// How a place looks, counted in touching faces.
constexpr int kGapPenalty = 4;
constexpr int kHeightPenalty = 2;
constexpr int kMisjudgement = 4;

struct Move {
    const Pose* pose;
    Cell at;
    int appeal;
};

std::optional<Move> BestMove(const Bay& bay, const Item& item, engine::Random& random) {
    std::optional<Move> best;
    for (const Pose& pose : item.poses) {
        for (int z = bay.Size().z - pose.size.z; z >= 0; --z) {
            for (int x = 0; x + pose.size.x <= bay.Size().x; ++x) {
                const Cell at = bay.Landing(pose, x, z);
                if (!bay.Encloses(pose, at)) continue;
                const int appeal = bay.Contacts(pose, at) - kGapPenalty * bay.GapsUnder(pose, at) -
                                   kHeightPenalty * at.y + random.Range(0, kMisjudgement);
                if (!best || appeal > best->appeal) best = Move{&pose, at, appeal};
            }
        }
    }
    return best;
}

// The cells filled in one try.
int Play(const Level& level, engine::Random& random) {
    Bay bay(level.plan.truck);
    for (const Placement& placement : level.fixed) bay.Put(*placement.pose, placement.at);
    std::vector<const Item*> shelf;
    for (const Placement& placement : level.shelf) shelf.push_back(placement.item);

    int filled = 0;
    while (!shelf.empty()) {
        std::optional<Move> best;
        std::size_t chosen = 0;
        for (std::size_t index = 0; index < shelf.size() && index < kItemsInSight;) {
            const std::optional<Move> move = BestMove(bay, *shelf[index], random);
            if (!move) {
                // Stacks only grow, so it will never fit again.
                shelf.erase(shelf.begin() + static_cast<std::ptrdiff_t>(index));
                continue;
            }
            if (!best || move->appeal > best->appeal) {
                best = move;
                chosen = index;
            }
            ++index;
        }
        if (!best) break;
        bay.Put(*best->pose, best->at);
        filled += shelf[chosen]->CubeCount();
        shelf.erase(shelf.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
    return filled;
}

}  // namespace

Score MeasureNewcomer(const Level& level, int tries, engine::Random& random) {
    const int freeCells = level.FreeCells();
    int filledInAll = 0;
    int passes = 0;
    for (int round = 0; round < tries; ++round) {
        const int filled = Play(level, random);
        filledInAll += filled;
        if (filled * kWhole >= freeCells * kPassingFill) ++passes;
    }
    return {.meanFill = filledInAll * kWhole / (freeCells * tries), .passRate = passes * kWhole / tries};
}

}  // namespace packer
