#include "platform/files/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>

#include "platform/failure.h"
#include "platform/files/internal/posix.h"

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

void Attempt(const FileReplacement& file, const std::function<void()>& step) {
    try {
        step();
    } catch (const FileError& error) {
        file.Fail(error.what());
    }
}

}  // namespace

// The temporary file beside the target.
class FileReplacement::Draft {
public:
    explicit Draft(const fs::path& target)
        : target_(target),
          existing_(InspectTarget(target)),
          path_(target.parent_path() / TemporaryName()),
          file_(Checked(open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                             existing_ ? S_IRUSR | S_IWUSR : DEFFILEMODE))) {}

    ~Draft() {
        if (!committed_) unlink(path_.c_str());
    }

    void Write(std::string_view bytes) {
        WriteAll(file_, bytes);
        sync_file_range(file_.Get(), 0, 0, SYNC_FILE_RANGE_WRITE);  // A hint; fsync has the say.
    }

    void Commit() {
        if (existing_) CopyPermissions(*existing_, file_);
        Checked(fsync(file_.Get()));
        file_.Close();
        Checked(std::rename(path_.c_str(), target_.c_str()));
        committed_ = true;
    }

private:
    fs::path target_;
    std::optional<struct stat> existing_;
    fs::path path_;
    FileDescriptor file_;
    bool committed_ = false;
};

FileReplacement::FileReplacement(std::string path) : path_(std::move(path)) {
    Attempt(*this, [&] { draft_ = std::make_unique<Draft>(FollowLinks(path_)); });
}

FileReplacement::~FileReplacement() = default;

void FileReplacement::Write(std::string_view bytes) {
    Attempt(*this, [&] { draft_->Write(bytes); });
}

void FileReplacement::Commit() {
    Attempt(*this, [&] { draft_->Commit(); });
}

void FileReplacement::AwaitPermanence() const {
    const fs::path folder = FollowLinks(path_).parent_path();
    const FileDescriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Other errors only say that this folder cannot be flushed.
    if (handle.Get() >= 0 && fsync(handle.Get()) != 0 && errno == EIO) {
        throw Failure("保存の完了を確認できませんでした。", path_, FileError(EIO).what());
    }
}

void FileReplacement::Fail(const std::string& reason) const {
    throw Failure("ファイルを保存できませんでした。", path_, reason);
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
    FileReplacement file(path);
    file.Write(bytes);
    file.Commit();
}

}  // namespace zelmora
