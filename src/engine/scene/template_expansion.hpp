#pragma once

#include "engine/core/json.hpp"

namespace engine {

/// Reads a scene or template file and resolves its "template", "with", "parameters" and "overrides" keys, leaving
/// a plain tree of objects. Throws `AssetError`.
Json ExpandObjectFile(std::string_view address);

/// Keeps the files that are parsed for expanding while it lives, as a scene and the templates that it loads use the
/// same few many times over. The last to go drops them: parsed, they take ten times the memory of their text.
class KeepParsedFiles {
public:
    KeepParsedFiles();
    KeepParsedFiles(const KeepParsedFiles&) = delete;
    KeepParsedFiles& operator=(const KeepParsedFiles&) = delete;
    ~KeepParsedFiles();
};

/// Keeps a file that was expanded ahead of its load, which then takes it instead of expanding it again.
void KeepExpanded(std::string_view address, Json tree);
/// Forgets what was kept and not taken.
void DropExpanded();

}  // namespace engine
