// The only way in which the program writes a file: whole, or not at all.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace zelmora {

// New content for a file. It is written beside the file, and takes its place only on Commit, after
// it has been flushed to disk. A link is followed and stays a link, and an existing file keeps its
// permissions; one that is read-only or no regular file is refused.
//
// Every step throws Failure. Without a successful Commit, nothing is left changed on disk.
class FileReplacement {
public:
    explicit FileReplacement(std::string path);
    ~FileReplacement();

    // Appends. The disk starts on the bytes at once, so a later Commit has less to wait for.
    void Write(std::string_view bytes);
    void Commit();

    // For some seconds after Commit, a power cut or a pulled cable may bring back the old file,
    // whole. This waits until it cannot, where the file system can tell.
    void AwaitPermanence() const;

    // Throws the Failure that says that this file could not be saved.
    [[noreturn]] void Fail(const std::string& reason) const;

private:
    class Draft;

    std::string path_;
    std::unique_ptr<Draft> draft_;
};

void ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace zelmora
