/*
 * Answers questions about paths and reads regular files in bounded portions. ReadWholeFile goes
 * through ReadBlock to ReadRegularFile, whose FileError becomes a Failure that names the path. The
 * questions about paths do not report errors; they fold them into their answer.
 */
#include "platform/files/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "platform/failure.h"
#include "platform/files/internal/posix.h"

namespace zelmora {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr char kReadFailed[] = "ファイルを読み込めませんでした。";

// Follows links. A path that cannot be examined, for example for lack of permission, yields a type
// that is neither regular, directory nor not_found, so all three questions below answer false.
fs::file_type TypeOf(const std::string& path) {
    std::error_code ignored;
    return fs::status(path, ignored).type();
}

std::string ReadRegularFile(const std::string& path, std::size_t offset, std::size_t size) {
    // Without O_NONBLOCK, opening a named pipe would hang before it could be refused.
    const FileDescriptor file(Checked(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)));
    // Asks the open descriptor and not the path, so the file that is checked is the one that is
    // read.
    const struct stat status = file.Status();
    RequireRegularFile(status);
    Checked(lseek(file.Get(), static_cast<off_t>(offset), SEEK_SET));

    std::string bytes;
    // The reported size only guides the reservation. The loop decides by itself when the file has
    // ended.
    bytes.reserve(std::min<std::size_t>(status.st_size, size));
    std::array<char, kBufferSize> buffer;
    while (bytes.size() < size) {
        // For a `size` of 100000, a full first read of 65536 bytes leaves 34464 to ask for.
        const std::size_t wanted = std::min(buffer.size(), size - bytes.size());
        const ssize_t count = Checked(TEMP_FAILURE_RETRY(read(file.Get(), buffer.data(), wanted)));
        if (count == 0) break;
        bytes.append(buffer.data(), count);
    }
    return bytes;
}

}  // namespace

const std::string& GetProgramFolder() {
    // Found on the first call and kept, so the returned reference stays valid.
    static const std::string folder = FolderOf(FollowLinks("/proc/self/exe"));
    return folder;
}

bool FileExists(const std::string& path) {
    return TypeOf(path) == fs::file_type::regular;
}

bool FolderExists(const std::string& path) {
    return TypeOf(path) == fs::file_type::directory;
}

bool IsMissing(const std::string& path) {
    return TypeOf(path) == fs::file_type::not_found;
}

bool IsSamePlace(const std::string& first, const std::string& second) {
    const auto resolve = [](const std::string& path) {
        std::error_code unresolvable;
        // FollowLinks comes first to resolve a final link whose destination does not exist yet;
        // weakly_canonical then tolerates the missing end. If that fails, the path is compared as
        // written.
        const fs::path place = fs::weakly_canonical(FollowLinks(path), unresolvable);
        return unresolvable ? fs::path(path) : place;
    };
    return resolve(first) == resolve(second);
}

std::string FolderOf(const std::string& path) {
    // "/a/b" gives "/a/", and a name without a separator gives an empty string.
    const std::size_t separator = path.rfind(kPathSeparator);
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

std::string WithTrailingSeparator(std::string folder) {
    if (!folder.ends_with(kPathSeparator)) folder += kPathSeparator;
    return folder;
}

std::string ReadBlock(const std::string& path, std::size_t offset, std::size_t size) {
    try {
        return ReadRegularFile(path, offset, size);
    } catch (const FileError& error) {
        throw Failure(kReadFailed, path, error.what());
    }
}

std::string ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    std::error_code unknown;  // ReadBlock has the better words for whatever is wrong then.
    // On an error file_size returns the largest possible value, which would pass for a file that
    // is too large. `unknown` is set by that call, so it has to be tested after it.
    if (fs::file_size(path, unknown) > maxBytes && !unknown) {
        throw Failure(kReadFailed, path, "ファイルが大きすぎます。");
    }
    return ReadBlock(path, 0, maxBytes);
}

void DeleteFile(const std::string& path) {
    unlink(path.c_str());
}

}  // namespace zelmora
