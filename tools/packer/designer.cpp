#include "packer/designer.hpp"

#include "packer/arrangement.hpp"
#include "packer/loader.hpp"
#include "packer/newcomer.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <stdexcept>

using namespace engine;

namespace packer {
namespace {

constexpr int kMostLoads = 50'000;
// The search ends at a level this near the planned fill, or with the nearest of so many.
constexpr int kFillTolerance = 8;
constexpr int kEnoughCandidates = 12;

// A few tries weed out the hopeless before the many that count.
constexpr int kGlanceTries = 4;
constexpr int kGlanceTolerance = 40;
// A short shelf is quick to play and its results scatter more, so it gets more tries.
constexpr int kItemsPlayedPerVerdict = 1000;
constexpr int kPublishedTries = 100;
constexpr int kLeastPassRate = 970;

std::uint64_t SeedOf(const Plan& plan) {
    constexpr std::uint64_t kPrime = 1'000'003;
    std::uint64_t seed = 0;
    for (const char letter : plan.table) seed = seed * kPrime + static_cast<unsigned char>(letter);
    return seed * kPrime + plan.id;
}

// Two levels are alike when the same shapes go into the same truck, whatever furniture they look like.
using Likeness = std::pair<Cell, std::multiset<std::string_view>>;

Likeness LikenessOf(const Level& level) {
    Likeness likeness{level.plan.truck, {}};
    for (const Placement& placement : level.shelf) likeness.second.insert(placement.item->shape);
    return likeness;
}

Level Design(const Plan& plan, const Loader& loader, const std::set<Likeness>& taken) {
    Random random(SeedOf(plan));
    const auto miss = [&](Score score) { return std::abs(score.meanFill - plan.fill); };

    std::optional<Level> best;
    int candidates = 0;
    for (int tries = 0; tries < kMostLoads && candidates < kEnoughCandidates; ++tries) {
        const int itemCount = plan.shelfItems + plan.fixedItems;
        std::vector<Placement> load = loader.TryLoad(plan.truck, itemCount, random);
        // Only a plan with spares draws the second load, so that the exact tables are dealt as they were.
        std::vector<Placement> other;
        if (plan.mostSpares > 0 && !load.empty()) {
            other = loader.TryLoad(plan.truck, itemCount, random);
            if (other.empty()) continue;
        }
        std::optional<Level> level = Arrange(plan, std::move(load), std::move(other), random);
        if (!level || taken.contains(LikenessOf(*level))) continue;
        if (miss(MeasureNewcomer(*level, kGlanceTries, random)) > kGlanceTolerance) continue;

        level->score = MeasureNewcomer(*level, kItemsPlayedPerVerdict / plan.shelfItems, random);
        if (level->score.passRate < kLeastPassRate) continue;
        ++candidates;
        if (!best || miss(level->score) < miss(best->score)) best = std::move(level);
        if (miss(best->score) <= kFillTolerance) break;
    }
    if (!best) throw std::runtime_error(fmt::format("no load meets the plan of {} {}", plan.table, plan.id));

    // The score that won the search flatters the level. The one to publish comes from fresh tries.
    best->score = MeasureNewcomer(*best, kPublishedTries, random);
    return std::move(*best);
}

}  // namespace

std::vector<Level> DesignLevels(const Catalogue& catalogue, const std::vector<Plan>& plans) {
    const Loader loader(catalogue);
    std::set<Likeness> taken;
    std::vector<Level> levels;
    for (const Plan& plan : plans) {
        levels.push_back(Design(plan, loader, taken));
        taken.insert(LikenessOf(levels.back()));
    }
    return levels;
}

}  // namespace packer
