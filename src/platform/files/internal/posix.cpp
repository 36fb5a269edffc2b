/*
 * Words errno values for the user, resolves links at the end of a path, and owns a descriptor so
 * that it is closed once, by Close or by the destructor.
 */
#include "platform/files/internal/posix.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace zelmora {
namespace {

constexpr int kMaxLinkDepth = 40;

std::string Describe(int errorNumber) {
    switch (errorNumber) {
        case ENOENT:
        case ENOTDIR:
            return "ファイルまたはフォルダがみつかりません。";
        case EACCES:
        case EPERM:
            return "アクセスする権限がありません。";
        case EROFS:
            return "ディスクが読み取り専用です。";
        case ENOSPC:
        case EDQUOT:
            return "ディスクの空き容量が足りません。";
        case EFBIG:
            return "ファイルサイズの上限を超えています。";
        case ENAMETOOLONG:
            return "名前が長すぎます。";
        case ELOOP:
            return "リンクが循環しています。";
        default:
            return std::string("入出力エラーです (") + std::strerror(errorNumber) + ")。";
    }
}

}  // namespace

FileError::FileError(int errorNumber) : std::runtime_error(Describe(errorNumber)) {}

void RequireRegularFile(const struct stat& status) {
    if (!S_ISREG(status.st_mode)) throw FileError("通常のファイルではありません。");
}

// Takes one link per round and stops at the first path that is not a link. A relative destination
// counts from the link's folder: "/a/b" pointing to "c" gives "/a/c". An absolute one replaces the
// path. The depth limit ends the loop when links form a circle.
std::filesystem::path FollowLinks(std::filesystem::path path) {
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        std::error_code noLink;
        const auto destination = std::filesystem::read_symlink(path, noLink);
        if (noLink) break;
        path = path.parent_path() / destination;
    }
    return path;
}

FileDescriptor::~FileDescriptor() {
    if (descriptor_ >= 0) close(descriptor_);
}

struct stat FileDescriptor::Status() const {
    struct stat status {};
    Checked(fstat(descriptor_, &status));
    return status;
}

void FileDescriptor::Close() {
    // The member becomes -1 before the result is checked, so the destructor does not close the
    // number again if this throws.
    Checked(close(std::exchange(descriptor_, -1)));
}

}  // namespace zelmora
