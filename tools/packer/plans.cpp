#include "packer/plans.hpp"

#include <algorithm>
#include <span>

namespace packer {
namespace {

constexpr int kMainLevels = 139;
constexpr int kFirstRichLevel = 10;
constexpr int kFixedItemsPeriod = 4;
constexpr int kFirstEasyLevel = 51;

// Effort runs from 0 to this, and sets a main level's truck, shelf and target fill together.
constexpr int kFullEffort = 100;
// The spares let a newcomer fill more of a given load; these are a point and more above the fills of the exact levels,
// so that the designer does not take harder loads to make up for them.
constexpr int kEasiestFill = 975;
constexpr int kHardestFill = 870;
constexpr int kFewestItems = 6;
constexpr int kMostItems = 24;
// Larger trucks get larger furniture instead of more.
constexpr int kLongestShelfVolume = 120;
constexpr int kItemsPerSteppedItem = 7;
// Spare furniture beyond the load, in thousandths of the truck's free room: a newcomer who packs roughly may leave
// the awkward items out and still reach the flag.
constexpr int kLeastSpares = 150;
constexpr int kMostSpares = 250;

struct Milestone {
    int id;
    int effort;
};

// Customers offer any of the main levels with equal chance, from a player's first job on. So most of the table stays
// small, the middle grows slowly and only the last tenth or so is large: a new player meets a big job now and then.
constexpr Milestone kRamp[] = {{1, 0}, {10, 10}, {90, 26}, {120, 50}, {kMainLevels, 88}};
// A breather, a climb with a dip, and a peak. Seven does not divide the period of the fixed items.
constexpr int kWave[] = {-18, -9, 0, -6, 4, 9, 14};

// By volume.
constexpr Cell kTrucks[] = {{3, 2, 3}, {3, 2, 4}, {3, 2, 5}, {3, 3, 4}, {4, 2, 5}, {3, 3, 5}, {4, 2, 6},
                            {3, 3, 6}, {4, 3, 5}, {3, 3, 7}, {3, 4, 6}, {4, 3, 6}, {3, 3, 8}, {4, 4, 5},
                            {3, 4, 7}, {4, 3, 7}, {5, 3, 6}, {3, 4, 8}, {4, 3, 8}, {5, 3, 7}, {4, 3, 9},
                            {4, 4, 7}, {5, 3, 8}, {4, 4, 8}, {5, 4, 7}, {4, 4, 9}};

struct Lesson {
    Cell truck;
    int shelfItems;
};

constexpr Lesson kSimpleOnboarding[] = {{{2, 1, 2}, 2}, {{2, 2, 3}, 4}, {{3, 2, 3}, 5},  {{2, 2, 4}, 5},
                                        {{3, 2, 3}, 6}, {{3, 2, 4}, 6}, {{3, 3, 3}, 7},  {{3, 2, 5}, 8},
                                        {{4, 2, 4}, 8}, {{3, 3, 4}, 9}, {{4, 2, 5}, 10}, {{3, 3, 5}, 11}};
constexpr Lesson kHardOnboarding[] = {{{3, 2, 3}, 5}, {{3, 3, 4}, 9}, {{3, 3, 6}, 13}};
// The sizes for which the trucks have a look of their own.
constexpr Lesson kVariety[] = {{{2, 1, 3}, 3},  {{2, 2, 3}, 5},  {{3, 3, 4}, 9},  {{4, 3, 5}, 14},
                               {{4, 4, 5}, 17}, {{4, 3, 6}, 16}, {{3, 4, 7}, 18}, {{4, 3, 7}, 18}};
constexpr int kSimpleOnboardingFill = 970;
constexpr int kHardOnboardingFill = 900;
constexpr int kVarietyFill = 930;
constexpr int kEasyVarietyFill = 965;

int Blend(int from, int to, int step, int steps) { return from + (to - from) * step / steps; }

int EffortOf(int id) {
    const Milestone* next = std::ranges::lower_bound(kRamp + 1, std::end(kRamp), id, {}, &Milestone::id);
    const Milestone* last = next - 1;
    const int ramp = Blend(last->effort, next->effort, id - last->id, next->id - last->id);
    // The waves start as ripples.
    const int swell = std::min(id, 2 * kFirstRichLevel);
    const int wave = Blend(0, kWave[(id - 1) % std::ssize(kWave)], swell, 2 * kFirstRichLevel);
    return std::clamp(ramp + wave, 0, kFullEffort);
}

Plan MainPlan(int id) {
    const int effort = EffortOf(id);
    const Cell truck = kTrucks[Blend(0, std::ssize(kTrucks) - 1, effort, kFullEffort)];
    const int smallest = kTrucks[0].Volume();
    const int spread = kLongestShelfVolume - smallest;
    const int shelfItems = Blend(kFewestItems, kMostItems, std::min(truck.Volume() - smallest, spread), spread);
    const bool isRich = id >= kFirstRichLevel;
    const bool hasFixedItems = isRich && id % kFixedItemsPeriod == 0;
    return {.table = kMainTable,
            .id = id,
            .truck = truck,
            .shelfItems = shelfItems,
            .fixedItems = hasFixedItems ? Blend(1, 4, effort, kFullEffort) : 0,
            .splittableItems = isRich ? 2 : 0,
            .steppedItems = shelfItems / kItemsPerSteppedItem,
            .fill = Blend(kEasiestFill, kHardestFill, effort, kFullEffort),
            .leastSpares = kLeastSpares,
            .mostSpares = kMostSpares};
}

void AddLessons(std::vector<Plan>& plans, std::string_view table, int firstId, std::span<const Lesson> lessons,
                int fill) {
    int id = firstId;
    for (const Lesson& lesson : lessons) {
        plans.push_back(
            {.table = table, .id = id++, .truck = lesson.truck, .shelfItems = lesson.shelfItems, .fill = fill});
    }
}

}  // namespace

std::vector<Plan> AllPlans() {
    std::vector<Plan> plans;
    for (int id = 1; id <= kMainLevels; ++id) plans.push_back(MainPlan(id));
    AddLessons(plans, kSimpleOnboardingTable, 1, kSimpleOnboarding, kSimpleOnboardingFill);
    AddLessons(plans, kHardOnboardingTable, 1, kHardOnboarding, kHardOnboardingFill);
    AddLessons(plans, kVarietyTable, 1, kVariety, kVarietyFill);
    AddLessons(plans, kVarietyTable, kFirstEasyLevel, kVariety, kEasyVarietyFill);
    return plans;
}

}  // namespace packer
