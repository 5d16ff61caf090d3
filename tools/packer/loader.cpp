#include "packer/loader.hpp"

#include "packer/bay.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace packer {
namespace {

constexpr int kMostCopies = 2;
// Weights and costs are whole numbers, which round alike on every machine.
constexpr int kFreshWeight = 2;
constexpr int kRepeatWeight = 1;
// In units of roughness, one of which is worth a cube of size.
constexpr int kRepeatCost = 6;
constexpr int kStepBonus = 3;
constexpr int kCostNoise = 3;

// Each try has a temperament of its own, so that the loads range from plain to awkward.
constexpr int kEvenPlainness = 4;
constexpr int kMostPlainness = 8;
constexpr int kEvenAppetite = 4;
constexpr int kMostAppetite = 8;
constexpr int kLeastChoosiness = 2;
constexpr int kMostChoosiness = 9;
constexpr int kItemsPerWantedFiller = 6;
constexpr int kItemsPerWantedStep = 4;

bool IsPlainBox(const Item& item) { return item.CubeCount() == item.poses.front().size.Volume(); }

}  // namespace

class Loader::Attempt {
public:
    Attempt(const std::vector<Family>& families, Cell truck, int itemCount, engine::Random& random)
        : _families(families),
          _random(random),
          _bay(truck),
          _trial(truck),
          _cellsLeft(truck.Volume()),
          _itemCount(itemCount),
          _plainness(random.Range(1, kMostPlainness + 1)),
          _appetite(random.Range(kEvenAppetite, kMostAppetite + 1)),
          _choosiness(random.Range(kLeastChoosiness, kMostChoosiness + 1)),
          _wantedFillers(random.Range(0, itemCount / kItemsPerWantedFiller + 1)),
          _wantedSteps(random.Range(0, itemCount / kItemsPerWantedStep + 2)),
          _uses(families.size()) {}

    std::vector<Placement> Run() {
        while (_cellsLeft > 0) {
            if (!PlaceNext()) return {};
        }
        return std::move(_load);
    }

private:
    struct Spot {
        std::size_t family;
        std::size_t pose;
        Cell at;
        int cost;
    };

    // Draws a few shapes that fit at the lowest cell and takes the best of them.
    bool PlaceNext() {
        const Cell cell = _bay.LowestCell();
        std::vector<int> weights;
        for (std::size_t family = 0; family < _families.size(); ++family) weights.push_back(WeightOf(family));

        std::optional<Spot> best;
        for (int found = 0; found < _choosiness;) {
            const std::optional<std::size_t> family = Draw(weights);
            if (!family) break;
            weights[*family] = 0;
            const std::optional<Spot> spot = BestSpot(*family, cell);
            if (!spot) continue;
            ++found;
            if (!best || spot->cost < best->cost) best = spot;
        }
        if (!best) return false;

        const Item& item = LeastUsedOf(_families[best->family]);
        _load.push_back({&item, &item.poses[best->pose], best->at});
        _bay.Put(item.poses[best->pose], best->at);
        _cellsLeft -= item.CubeCount();
        ++_uses[best->family];
        return true;
    }

    // Favours shapes that have looks not yet in the truck.
    int WeightOf(std::size_t family) const {
        const int looks = static_cast<int>(_families[family].size());
        if (_uses[family] >= looks * kMostCopies) return 0;
        const int weight = _uses[family] < looks ? kFreshWeight * (1 + looks - _uses[family]) : kRepeatWeight;
        return weight * (IsPlainBox(*_families[family].front()) ? _plainness : kEvenPlainness);
    }

    // Too small an item leaves more cells than the items to come can take. Only small ones fit at the end, so
    // the aim lies above the mean.
    int SizeCost(const Item& item) const {
        const int itemsLeft = std::max(1, _itemCount - static_cast<int>(_load.size()));
        const int aim = _cellsLeft * _appetite / (itemsLeft * kEvenAppetite);
        return std::abs(item.CubeCount() - aim);
    }

    int ShapeCost(std::size_t family) const {
        const Item& item = *_families[family].front();
        const int uses = _uses[family];
        if (item.IsFiller() && uses < _wantedFillers) return 0;
        // Roughness alone would never let a stepped item in, and those make the puzzle.
        if (item.IsStepped() && uses == 0 && CountOf(_load, &Item::IsStepped) < _wantedSteps) return -kStepBonus;
        return SizeCost(item) + kRepeatCost * uses / static_cast<int>(_families[family].size());
    }

    std::optional<std::size_t> Draw(const std::vector<int>& weights) {
        int total = 0;
        for (const int weight : weights) total += weight;
        if (total == 0) return std::nullopt;

        std::size_t index = 0;
        for (int ticket = _random.Range(0, total); ticket >= weights[index]; ++index) ticket -= weights[index];
        return index;
    }

    // The flush place that covers the cell and leaves the smoothest top, since only fillers fit into odd holes.
    std::optional<Spot> BestSpot(std::size_t family, Cell cell) {
        const Item& item = *_families[family].front();
        const int shapeCost = ShapeCost(family);
        std::optional<Spot> best;
        for (std::size_t index = 0; index < item.poses.size(); ++index) {
            const Pose& pose = item.poses[index];
            for (const Column& column : pose.columns) {
                const Cell at{cell.x - column.x, cell.y - column.bottom, cell.z - column.z};
                if (!_bay.Encloses(pose, at) || !_bay.IsFlush(pose, at)) continue;
                _trial = _bay;
                _trial.Put(pose, at);
                const int cost = shapeCost + _trial.Roughness() + _random.Range(0, kCostNoise);
                if (!best || cost < best->cost) best = Spot{family, index, at, cost};
            }
        }
        return best;
    }

    const Item& LeastUsedOf(Family family) {
        _random.Shuffle(family);
        return *std::ranges::min(family, {},
                                 [&](const Item* item) { return std::ranges::count(_load, item, &Placement::item); });
    }

    const std::vector<Family>& _families;
    engine::Random& _random;
    Bay _bay;
    Bay _trial;
    int _cellsLeft;
    int _itemCount;
    int _plainness;
    int _appetite;
    int _choosiness;
    int _wantedFillers;
    int _wantedSteps;
    std::vector<int> _uses;
    std::vector<Placement> _load;
};

Loader::Loader(const Catalogue& catalogue) {
    for (const Item& item : catalogue) {
        auto family =
            std::ranges::find(_families, item.shape, [](const Family& known) { return known.front()->shape; });
        if (family == _families.end()) family = _families.emplace(family);
        family->push_back(&item);
    }
}

std::vector<Placement> Loader::TryLoad(Cell truck, int itemCount, engine::Random& random) const {
    return Attempt(_families, truck, itemCount, random).Run();
}

}  // namespace packer
