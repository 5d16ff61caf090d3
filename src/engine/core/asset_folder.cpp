/*
 * Finds content by address, in memory first and then on disk. `PathOf` is the one way from an
 * address to a file and gives an empty path for whatever lies outside the folder, which `Exists`
 * and `Read` then treat as missing. Listing joins both places.
 */
#include "engine/core/asset_folder.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "Assets";

}  // namespace

AssetError::AssetError(std::string_view address, std::string_view problem)
    : runtime_error(fmt::format("{}: {}", address, problem)) {}

void AssetFolder::Provide(std::string_view address, std::string content) { _provided.Set(address, std::move(content)); }

std::string AssetFolder::PathOf(std::string_view address) const {
    // Folds ".." by text alone, before the check: "Assets/../x" becomes "x" and is refused, while
    // "Assets/UI/../a" becomes "Assets/a".
    const fs::path path = fs::path(address).lexically_normal();
    if (path.empty() || *path.begin() != kPrefix) return {};
    // With the root "/game", "Assets/UI/a" becomes "/game/UI/a".
    return _root + path.string().substr(kPrefix.size());
}

bool AssetFolder::Exists(std::string_view address) const {
    std::error_code ignored;
    return _provided.Find(address) != nullptr || fs::is_regular_file(PathOf(address), ignored);
}

std::string AssetFolder::Read(std::string_view address) const {
    if (const Json* content = _provided.Find(address)) return content->AsString();
    // Also turns away folders, which some systems would open as if they were files.
    if (!Exists(address)) throw AssetError(address, "there is no such asset");
    const std::ifstream file(PathOf(address), std::ios::binary);
    if (!file) throw AssetError(address, "the file cannot be read");
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

Json AssetFolder::ReadJson(std::string_view address) const {
    try {
        return Json::Parse(Read(address), Json::Comments::Allow);
    } catch (const JsonError& error) {
        // Adds the address, which the parser does not know, and leaves callers a single type to
        // catch.
        throw AssetError(address, error.what());
    }
}

std::vector<std::string> AssetFolder::List(std::string_view folder, std::string_view ending) const {
    std::vector<std::string> addresses;
    std::error_code ignored;
    // A folder that is missing gives no entries rather than an exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(PathOf(folder), ignored)) {
        const std::string path = entry.path().string();
        if (entry.is_regular_file(ignored) && path.ends_with(ending)) {
            // Undoes `PathOf`, putting the prefix back in place of the root.
            addresses.push_back(std::string(kPrefix) + path.substr(_root.size()));
        }
    }
    if (_provided.IsObject()) {
        // The slash keeps "Assets/UI" from matching "Assets/UI2/a".
        const std::string inside = std::string(folder) + '/';
        for (const JsonMember& provided : _provided.Members()) {
            if (provided.key.starts_with(inside) && provided.key.ends_with(ending)) addresses.push_back(provided.key);
        }
    }
    // An address may be both provided and on disk. Sorting brings the two together, as `unique`
    // drops only neighbours.
    std::ranges::sort(addresses);
    addresses.erase(std::ranges::unique(addresses).begin(), addresses.end());
    return addresses;
}

}  // namespace engine
