// Finding, reading and deleting files. Paths are native, and a folder's path ends in a separator.
#pragma once

#include <cstddef>
#include <string>

namespace zelmora {

inline constexpr char kPathSeparator = '/';

// The folder of the running executable.
const std::string& GetProgramFolder();

// True for regular files and links to them only.
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

// True only when it is certain that the path leads to nothing; an unreachable file is not missing.
bool IsMissing(const std::string& path);

// Whether both paths lead to one directory entry, which need not exist.
bool IsSamePlace(const std::string& first, const std::string& second);

// The path up to and including its last separator.
std::string FolderOf(const std::string& path);
std::string WithTrailingSeparator(std::string folder);

// `size` bytes of a regular file from `offset` on, or as many as there are. Throws Failure.
std::string ReadBlock(const std::string& path, std::size_t offset, std::size_t size);

// All bytes of a file that has no reason to be larger than `maxBytes`. Throws Failure if it is.
std::string ReadWholeFile(const std::string& path, std::size_t maxBytes);

// A file that cannot be deleted is left silently.
void DeleteFile(const std::string& path);

}  // namespace zelmora
