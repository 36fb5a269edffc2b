#include "platform/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <random>

#include "platform/failure.h"
#include "platform/internal/posix.h"

namespace zelmora {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

// The status of the file that is to be replaced, if there is one.
std::optional<struct stat> InspectTarget(const fs::path& target) {
    struct stat status {};
    if (stat(target.c_str(), &status) != 0) {
        if (errno == ENOENT) return std::nullopt;
        throw FileError(errno);
    }
    RequireRegularFile(status);
    // A rename ignores the file's own permissions, and access() lets root write anything.
    if ((status.st_mode & kWriteBits) == 0) throw FileError("ファイルが読み取り専用です。");
    Checked(access(target.c_str(), W_OK));
    return status;
}

// Not built on the target's name, which may be as long as a name can be.
fs::path TemporaryName() {
    static std::mt19937_64 random{std::random_device{}()};
    return ".zelmora-" + std::to_string(random()) + ".tmp";
}

void CopyPermissions(const struct stat& from, const FileDescriptor& to) {
    // Only root may give a file away, and only a member may give it to a group.
    [[maybe_unused]] const bool groupKept =
        fchown(to.Get(), from.st_uid, from.st_gid) == 0 || fchown(to.Get(), -1, from.st_gid) == 0;
    // A player's own file system has one mode for all files and may refuse any chmod.
    if (to.Status().st_mode != from.st_mode) Checked(fchmod(to.Get(), from.st_mode & ALLPERMS));
}

void WriteAll(const FileDescriptor& file, std::string_view bytes) {
    // Reaching a file-size limit must fail the write, not kill the program with the work in it.
    std::signal(SIGXFSZ, SIG_IGN);
    while (!bytes.empty()) {
        const ssize_t count =
            Checked(TEMP_FAILURE_RETRY(write(file.Get(), bytes.data(), bytes.size())));
        if (count == 0) throw FileError(EIO);
        bytes.remove_prefix(count);
    }
}

void Replace(const fs::path& target, std::string_view bytes) {
    const std::optional<struct stat> existing = InspectTarget(target);
    const fs::path temporary = target.parent_path() / TemporaryName();
    const mode_t mode = existing ? S_IRUSR | S_IWUSR : DEFFILEMODE;
    FileDescriptor file(
        Checked(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode)));
    try {
        WriteAll(file, bytes);
        if (existing) CopyPermissions(*existing, file);
        Checked(fsync(file.Get()));
        file.Close();
        Checked(std::rename(temporary.c_str(), target.c_str()));
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
}

}  // namespace

void ReplaceFile(const std::string& path, std::string_view bytes) {
    try {
        Replace(FollowLinks(path), bytes);
    } catch (const FileError& error) {
        throw Failure("ファイルを保存できませんでした。", path, error.what());
    }
}

void FlushReplacement(const std::string& path) {
    const fs::path folder = FollowLinks(path).parent_path();
    const FileDescriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.Get() >= 0) fsync(handle.Get());
}

}  // namespace zelmora
