/*
 * Wraps POSIX file calls so that failures become an `Error` with the path and the reason. `Write`
 * goes through `OpenAndWrite` and `Move`, and `Copy` is built from `Read` and `Write`.
 */
#include "engine/platform/files.hpp"

#include "engine/platform/descriptor.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace engine::Files {
namespace {

constexpr mode_t kPrivateFile = 0600;
constexpr mode_t kPrivateFolder = 0700;

// The default reads `errno` at the call, so no other system call may come between the failure and
// this.
[[noreturn]] void Fail(std::string_view verb, const std::string& path, int reason = errno) {
    throw Error(fmt::format("Cannot {} {}: {}", verb, path, std::generic_category().message(reason)));
}

Descriptor OpenAndWrite(const std::string& path, int flags, std::string_view content) {
    // The mode counts only when the file is created; an existing one keeps its own.
    Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, kPrivateFile));
    if (!file) Fail("write", path);
    while (!content.empty()) {
        const ssize_t written = write(file.Number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) Fail("write", path);
        // A write may take less than it was given: if 4 of 10 bytes went, the loop goes on with
        // the other 6. An interrupted one is tried again.
        if (written > 0) content.remove_prefix(static_cast<size_t>(written));
    }
    return file;
}

}  // namespace

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Read(const std::string& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file && errno == ENOENT) return std::nullopt;
    if (!file) Fail("read", path);

    std::string content;
    std::array<char, 16384> buffer{};
    // Ends at 0, the end of the file; -1 enters the loop, where an interruption just leads to
    // another read.
    while (const ssize_t count = read(file.Number(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) content.append(buffer.data(), static_cast<size_t>(count));
    }
    return content;
}

void Write(const std::string& path, std::string_view content) {
    // Next to the target, because a rename works only within one file system.
    const std::string temporary = path + ".temp";
    try {
        const Descriptor file = OpenAndWrite(temporary, O_TRUNC, content);
        // Without this the new name could reach the disk before the content does.
        if (fdatasync(file.Number()) != 0) Fail("write", temporary);
        Move(temporary, path);
    } catch (const Error&) {
        // The target is still untouched here, so only the partial copy has to go.
        unlink(temporary.c_str());
        throw;
    }
}

// Written in place and without a sync, so a crash may leave part of `content`.
void Append(const std::string& path, std::string_view content) { OpenAndWrite(path, O_APPEND, content); }

void Copy(const std::string& from, const std::string& to) {
    const std::optional<std::string> content = Read(from);
    // A missing file is no failure to `Read`, so the reason is given outright instead of taken
    // from `errno`.
    if (!content) Fail("copy", from, ENOENT);
    Write(to, *content);
}

void Move(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) Fail("replace", to);
}

void Delete(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

void CreateFolder(const std::string& path) {
    std::filesystem::path folder;
    // For "a/b/c" this makes "a", "a/b" and "a/b/c" in turn.
    for (const std::filesystem::path& name : std::filesystem::path(path)) {
        folder /= name;
        if (mkdir(folder.c_str(), kPrivateFolder) != 0 && errno != EEXIST) Fail("create", path);
    }
    std::error_code ignored;
    // `EEXIST` is also the answer when a plain file has that name, so the result is checked.
    if (!std::filesystem::is_directory(path, ignored)) Fail("create", path, ENOTDIR);
}

void DeleteFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error) Fail("delete", path, error.value());
}

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "snugload-XXXXXX") {
    // Replaces the Xs inside `_path` itself, which then holds the real name.
    if (mkdtemp(_path.data()) == nullptr) Fail("create", _path);
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace engine::Files
