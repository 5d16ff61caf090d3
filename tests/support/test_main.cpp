// The tests name the assets, the presets and the docs by their paths in the source tree, as the game's tools do
// from the repository's root. So every test program moves there first, wherever it is started: by ctest, from the
// build folder or under a debugger.

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

/// A report asked for by a relative path still lands where the program was started.
void KeepReportWhereStarted(const fs::path& started) {
    const std::string output = GTEST_FLAG_GET(output);
    const std::size_t colon = output.find(':');
    if (colon == std::string::npos) return;
    const fs::path report = output.substr(colon + 1);
    if (report.is_relative()) GTEST_FLAG_SET(output, output.substr(0, colon + 1) + (started / report).string());
}

}  // namespace

int main(int count, char** arguments) {
    testing::InitGoogleMock(&count, arguments);
    KeepReportWhereStarted(fs::current_path());
    fs::current_path(SNUGLOAD_SOURCE_TREE);
    return RUN_ALL_TESTS();
}
