/*
 * Builds the SVG as text, with a curve of fills above bars of shelf lengths on one axis of level
 * ids. The small functions turn values into pixels, and since y grows downwards in SVG, they
 * subtract from a base. Grid and labels are written first, so that the bars and then the curve lie
 * over them.
 */
#include "packer/chart.hpp"

#include "packer/plans.hpp"

#include <fmt/core.h>

namespace packer {
namespace {

constexpr int kWidth = 940;
constexpr int kHeight = 440;
constexpr int kLeft = 60;
constexpr int kLevelWidth = 6;
constexpr int kIdLabelPeriod = 10;

constexpr int kFillTop = 40;
constexpr int kFillLines[] = {1000, 950, 900, 850, 800};
constexpr int kShelfBase = 410;
constexpr int kItemHeight = 4;
constexpr int kShelfLines[] = {0, 10, 20};

// Id 10 stands at 60 + 10 * 6 = 120. The grid lines end at 910, so they reach as far as id 141.
int XOf(const Level& level) { return kLeft + level.plan.id * kLevelWidth; }
// One pixel for each thousandth: 1000 is at 40 and 850 at 190.
int YOfFill(int thousandths) { return kFillTop + kFillLines[0] - thousandths; }
// 20 items reach up to 410 - 20 * 4 = 330.
int YOfItems(int count) { return kShelfBase - count * kItemHeight; }

std::string Label(int x, int y, std::string_view anchor, std::string_view text) {
    return fmt::format("<text x='{}' y='{}' text-anchor='{}'>{}</text>\n", x, y, anchor, text);
}

std::string Rule(int y, std::string_view label) {
    return fmt::format("<path d='M{} {}H{}' stroke='#AEB9CC'/>\n", kLeft, y, kWidth - kLeft / 2) +
           Label(kLeft - 8, y + 4, "end", label);
}

}  // namespace

std::string DifficultyChart(const std::vector<Level>& levels) {
    std::string svg = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{1}' font-family='sans-serif' font-size='13' "
        "fill='#27304D'>\n<rect width='{0}' height='{1}' fill='#F7F9FC'/>\n",
        kWidth, kHeight);
    svg += Label(kLeft, kFillTop - 16, "start", "The newcomer's mean fill");
    svg += Label(kLeft, YOfItems(30), "start", "Items on the shelf, by level id");
    for (const int fill : kFillLines) svg += Rule(YOfFill(fill), fmt::format("{} %", fill / 10));
    for (const int count : kShelfLines) svg += Rule(YOfItems(count), std::to_string(count));

    std::string curve;
    std::string bars;
    for (const Level& level : levels) {
        // Ids are places on the axis, so levels of another table would land on those of the main
        // one.
        if (level.plan.table != kMainTable) continue;
        curve += fmt::format("{},{} ", XOf(level), YOfFill(level.score.meanFill));
        // All bars share one path. A shelf of 20 at id 10 adds "M120 410V330".
        bars += fmt::format("M{} {}V{}", XOf(level), kShelfBase, YOfItems(static_cast<int>(level.shelf.size())));
        if (level.plan.id % kIdLabelPeriod == 0)
            svg += Label(XOf(level), kShelfBase + 18, "middle", std::to_string(level.plan.id));
    }
    svg += fmt::format("<path d='{}' stroke='#3D9BF2' stroke-width='4'/>\n", bars);
    svg += fmt::format("<polyline points='{}' fill='none' stroke='#F2584B' stroke-width='2'/>\n", curve);
    return svg + "</svg>\n";
}

}  // namespace packer
