#pragma once

#include "engine/core/json.hpp"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A missing or broken asset. The message begins with its address.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view address, std::string_view problem);
};

/// The folder of read-only content. An address is "Assets/" and a path inside it, wherever the folder lies.
class AssetFolder {
public:
    /// "Assets" under the working directory until it is set.
    const std::string& Root() const { return _root; }
    void SetRoot(std::string folder) { _root = std::move(folder); }

    /// Serves an address from memory, ahead of any file. Tests use it for small fixtures and broken assets.
    void Provide(std::string_view address, std::string content);

    bool Exists(std::string_view address) const;
    /// The file's bytes. Throws `AssetError`, also for an address that leads out of the folder.
    std::string Read(std::string_view address) const;
    /// Parses the file, which may hold comments. Throws `AssetError`.
    Json ReadJson(std::string_view address) const;
    /// The sorted addresses of the files at any depth under a folder ("Assets/UI") with that ending.
    std::vector<std::string> List(std::string_view folder, std::string_view ending = {}) const;

private:
    /// Empty for an address that is not inside the folder.
    std::string PathOf(std::string_view address) const;

    std::string _root = "Assets";
    Json _provided;
};

}  // namespace engine
