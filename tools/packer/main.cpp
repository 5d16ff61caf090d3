/*
 * Reads the item catalogue, designs a level for each plan, writes the resulting files and then
 * prints a table of scores. Errors thrown on the way end in one message on stderr and exit status
 * 1; stray arguments give 2.
 */
#include "engine/core/asset_folder.hpp"
#include "packer/designer.hpp"
#include "packer/outputs.hpp"
#include "packer/plans.hpp"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

using namespace packer;

namespace {

void Write(const Output& output) {
    std::filesystem::create_directories(std::filesystem::path(output.path).parent_path());
    // Binary mode keeps line ends the same on each platform.
    std::ofstream file(output.path, std::ios::binary);
    // Flushing first brings a failure of the buffered write, such as a full disk, into the test; a
    // file that did not open fails it too.
    if (!(file << output.text).flush()) throw std::runtime_error("could not write " + output.path);
}

void Report(const std::vector<Level>& levels) {
    constexpr std::string_view kRow = "{:<34} {:>3} {:>6} {:>6} {:>6} {:>6} {:>7} {:>7}\n";
    fmt::print(kRow, "table", "id", "truck", "shelf", "spares", "fixed", "fill %", "pass %");
    for (const Level& level : levels) {
        const Cell truck = level.plan.truck;
        // The shelf count includes the spares. Scores are in thousandths, so 873 prints as 87.3.
        fmt::print(kRow, level.plan.table, level.plan.id, fmt::format("{}x{}x{}", truck.x, truck.y, truck.z),
                   level.shelf.size(), level.SpareCount(), level.fixed.size(), level.score.meanFill / 10.0,
                   level.score.passRate / 10.0);
    }
}

}  // namespace

int main(int argc, char** /*argv*/) {
    if (argc != 1) {
        fmt::print(stderr,
                   "Rewrites the level tables from the item templates and prints how hard each level is.\n"
                   "Run it without arguments from the repository's root.\n");
        return 2;
    }
    try {
        const Catalogue catalogue = ReadCatalogue(engine::AssetFolder());
        // Design ends before the first write, so a plan that cannot be met leaves the old files
        // untouched.
        const std::vector<Level> levels = DesignLevels(catalogue, AllPlans());
        for (const Output& output : OutputsOf(catalogue, levels)) Write(output);
        Report(levels);
    } catch (const std::exception& error) {
        fmt::print(stderr, "packer: {}\n", error.what());
        return 1;
    }
    return 0;
}
