// The only way in which the program writes a file: whole, or not at all.
#pragma once

#include <string>
#include <string_view>

namespace zelmora {

// Writes `bytes` beside `path`, flushes them to disk and only then puts them in its place.
// A link is followed and stays a link, and an existing file keeps its permissions; one that is
// read-only or no regular file is refused. Throws Failure, and then nothing on disk has changed.
void ReplaceFile(const std::string& path, std::string_view bytes);

// For some seconds after ReplaceFile, a power cut or a pulled cable may bring back the old file,
// whole. This waits until it cannot, where the file system can tell.
void FlushReplacement(const std::string& path);

}  // namespace zelmora
