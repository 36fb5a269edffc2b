// What the file code shares: checked system calls and their errors in the user's words.
#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace zelmora {

// Why a file operation failed. The caller knows what was tried and makes a Failure of it.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit FileError(int errorNumber);
};

// Passes on the result of a system call, or throws its errno as a FileError.
template <typename Result>
Result Checked(Result result) {
    if (result < 0) throw FileError(errno);
    return result;
}

void RequireRegularFile(const struct stat& status);

// Where a path leads once a link at its end is followed, also to a file that is not there yet.
std::filesystem::path FollowLinks(std::filesystem::path path);

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~FileDescriptor();

    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return descriptor_; }
    struct stat Status() const;

    // For writers: some file systems report a failed write only when the file is closed.
    void Close();

private:
    int descriptor_;
};

}  // namespace zelmora
