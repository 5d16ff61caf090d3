#include "packer/arrangement.hpp"

#include "packer/bay.hpp"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <tuple>

namespace packer {
namespace {

// A long shelf scrolls; this bounds the load and its spares together.
constexpr int kMostShelfItems = 30;
constexpr int kWhole = 1000;
// The shelf may miss the planned count by one in this many.
constexpr int kCountSlack = 8;
// Shorter shelves are first lessons, where one item is bound to be much of the load.
constexpr int kProperShelf = 5;
constexpr int kItemsPerFiller = 5;
constexpr int kFreeCellsPerLargestItem = 3;
// Pairs in and out of solving order may differ by one in this many of all pairs.
constexpr int kOrderSlack = 4;
constexpr int kMostFixedCubes = 6;
// An item's bulk on the shelf is its cubes and so many for each layer of its height; the noise keeps near equals
// in any order.
constexpr int kBulkPerLayer = 2;
constexpr int kBulkNoise = 2;

// A level entry can turn a fixed item once at most. Standing flush on the bare floor, it can be loaded first.
bool CanBeFixed(const Placement& placement, Cell truck) {
    const Item& item = *placement.item;
    return placement.pose->turns <= 1 && !item.IsFiller() && item.CubeCount() <= kMostFixedCubes &&
           Bay(truck).IsFlush(*placement.pose, placement.at);
}

// Deals a shuffled load out to the truck and the shelf.
Level Deal(const Plan& plan, const std::vector<Placement>& load) {
    Level level{.plan = plan};
    for (const Placement& placement : load) {
        const bool isFixed = std::ssize(level.fixed) < plan.fixedItems && CanBeFixed(placement, plan.truck);
        (isFixed ? level.fixed : level.shelf).push_back(placement);
    }
    return level;
}

// Furniture from another load of the same truck is like the load's, in sizes and in shapes. It is taken in a
// shuffled order while it keeps within the most spare cells, until it reaches the least or the shelf is full; there
// is always one.
void AddSpares(Level& level, std::vector<Placement> other, engine::Random& random) {
    const Plan& plan = level.plan;
    if (plan.mostSpares == 0 || other.empty()) return;
    const int least = level.FreeCells() * plan.leastSpares / kWhole;
    const int most = level.FreeCells() * plan.mostSpares / kWhole;
    random.Shuffle(other);
    std::ranges::stable_sort(other, {}, [](const Placement& placement) { return placement.item->IsFiller(); });
    int cells = 0;
    const auto add = [&](const Placement& placement) {
        level.shelf.push_back({.item = placement.item, .pose = &placement.item->poses.front(), .isSpare = true});
        cells += placement.item->CubeCount();
    };
    for (const Placement& placement : other) {
        if (cells >= least || std::ssize(level.shelf) >= kMostShelfItems) break;
        if (cells + placement.item->CubeCount() <= most) add(placement);
    }
    if (cells == 0)
        add(*std::ranges::min_element(other, {},
                                      [](const Placement& placement) { return placement.item->CubeCount(); }));
}

std::vector<Placement> LoadOf(const Level& level) {
    std::vector<Placement> load;
    std::ranges::copy_if(level.shelf, std::back_inserter(load),
                         [](const Placement& placement) { return !placement.isSpare; });
    return load;
}

bool MeetsPlan(const Level& level) {
    const Plan& plan = level.plan;
    const std::vector<Placement> load = LoadOf(level);
    const int count = static_cast<int>(load.size());
    return std::ssize(level.shelf) <= kMostShelfItems &&
           std::abs(count - plan.shelfItems) <= plan.shelfItems / kCountSlack &&
           std::ssize(level.fixed) == plan.fixedItems && CountOf(load, &Item::IsSplittable) >= plan.splittableItems &&
           CountOf(load, &Item::IsStepped) >= plan.steppedItems;
}

bool IsWellMixed(const Level& level) {
    const int count = static_cast<int>(level.shelf.size());
    const int fillers = CountOf(level.shelf, &Item::IsFiller);
    if (count < kProperShelf) return fillers <= 1;

    const int mostCubes = level.FreeCells() / kFreeCellsPerLargestItem;
    const auto dominates = [&](const Placement& placement) { return placement.item->CubeCount() > mostCubes; };
    return fillers * kItemsPerFiller <= count && std::ranges::none_of(level.shelf, dominates);
}

// The hints of a first level show a plain drag and a tap, on the first two items, which are of the load. Nothing may
// be too wide to go in as it stands, and steps wait for later.
bool SuitsTheHints(const Level& level) {
    const auto isTooWide = [&](const Placement& placement) {
        return placement.item->poses.front().size.x > level.plan.truck.x;
    };
    return CountOf(level.shelf, &Item::IsStepped) == 0 && !level.shelf[0].isSpare && !level.shelf[1].isSpare &&
           level.shelf[0].pose->turns == 0 && level.shelf[1].item->poses.size() > 1 &&
           std::ranges::none_of(level.shelf, isTooWide);
}

// Loads from the cab towards the doors, as a person would.
std::vector<int> SolvingOrder(const Level& level) {
    Bay bay(level.plan.truck);
    for (const Placement& placement : level.fixed) bay.Put(*placement.pose, placement.at);

    std::vector<int> waiting(level.shelf.size());
    std::iota(waiting.begin(), waiting.end(), 0);
    std::erase_if(waiting, [&](int index) { return level.shelf[index].isSpare; });
    std::ranges::sort(waiting, {}, [&](int index) {
        const Placement& placement = level.shelf[index];
        return std::tuple(-placement.at.z - placement.pose->size.z, placement.at, index);
    });

    std::vector<int> order;
    while (!waiting.empty()) {
        // There always is one: the loader's own order is flush.
        const auto next = std::ranges::find_if(
            waiting, [&](int index) { return bay.IsFlush(*level.shelf[index].pose, level.shelf[index].at); });
        bay.Put(*level.shelf[*next].pose, level.shelf[*next].at);
        order.push_back(*next);
        waiting.erase(next);
    }
    return order;
}

// The testers took the item at the front of the shelf each time, and lost where the tall and large ones came last
// and fitted nowhere. So the bulkier an item, the nearer the front it tends to stand, which the solving order, from
// the cab to the doors, does not follow.
void PutBulkyFirst(Level& level, engine::Random& random) {
    if (std::ssize(level.shelf) < kProperShelf) return;
    std::vector<std::pair<int, Placement>> ranked;
    for (const Placement& placement : level.shelf) {
        const Item& item = *placement.item;
        const int bulk = item.CubeCount() + kBulkPerLayer * item.poses.front().size.y;
        ranked.emplace_back(random.Range(0, kBulkNoise + 1) - bulk, placement);
    }
    std::ranges::stable_sort(ranked, {}, &std::pair<int, Placement>::first);
    std::ranges::transform(ranked, level.shelf.begin(), &std::pair<int, Placement>::second);
}

// Read from either end, the shelf must say little about what goes in first.
bool HidesSolution(const std::vector<int>& solution) {
    if (std::ssize(solution) < kProperShelf) return true;
    int pairs = 0;
    int balance = 0;
    for (std::size_t later = 0; later < solution.size(); ++later) {
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            ++pairs;
            balance += solution[earlier] < solution[later] ? 1 : -1;
        }
    }
    return std::abs(balance) * kOrderSlack <= pairs;
}

}  // namespace

std::optional<Level> Arrange(const Plan& plan, std::vector<Placement> load, std::vector<Placement> other,
                             engine::Random& random) {
    random.Shuffle(load);
    Level level = Deal(plan, load);
    AddSpares(level, std::move(other), random);
    PutBulkyFirst(level, random);
    if (!MeetsPlan(level) || !IsWellMixed(level)) return std::nullopt;
    if (plan.id == 1 && !SuitsTheHints(level)) return std::nullopt;

    level.solution = SolvingOrder(level);
    if (!HidesSolution(level.solution)) return std::nullopt;
    return level;
}

}  // namespace packer
