#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Whole files and folders, for what the game keeps under `Application::dataFolder`. What is created here is readable
/// by its owner only. These functions keep no state, so a Worker job may call them.
namespace engine::Files {

/// Names the path and the system's reason.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool Exists(const std::string& path);

/// Nothing when there is no such file.
std::optional<std::string> Read(const std::string& path);
/// Replaces the file in one step, by way of `path` + ".temp": a crash leaves the old content or the new, never a mix.
void Write(const std::string& path, std::string_view content);
void Append(const std::string& path, std::string_view content);
/// Both replace what is at `to`.
void Copy(const std::string& from, const std::string& to);
void Move(const std::string& from, const std::string& to);
/// A missing file is no error.
void Delete(const std::string& path);

/// Creates missing parents too.
void CreateFolder(const std::string& path);
/// With all that it holds. A missing folder is no error.
void DeleteFolder(const std::string& path);

/// A fresh folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace engine::Files
